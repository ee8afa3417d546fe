// Input and message boxes that answer from a script and record what was asked.
#pragma once

#include "platform/dialogs.h"

#include <QStringList>
#include <deque>
#include <functional>

class ScriptedDialogs : public platform::Dialogs {
public:
    QString InputBox(const QString &prompt, const QString &title) override
    {
        asked << QStringLiteral("InputBox|") + prompt + '|' + title;
        if (whileAsked)
            whileAsked();
        if (quitNow())
            return unansweredWhileQuitting(QString());
        if (typed.empty())
            return {};
        QString answer = typed.front();
        typed.pop_front();
        return answer;
    }

    int MsgBox(const QString &prompt, int buttons, const QString &title) override
    {
        asked << QStringLiteral("MsgBox|%1|%2|%3").arg(prompt).arg(buttons).arg(title);
        if (whileAsked)
            whileAsked();
        if (quitNow())
            return unansweredWhileQuitting(platform::MsgBoxResult::Cancel);
        if (pressed.empty())
            return platform::MsgBoxResult::Ok;
        const int answer = pressed.front();
        pressed.pop_front();
        return answer;
    }

    bool quitting() const override { return quittingNow; }

    std::deque<QString> typed;
    std::deque<int> pressed;
    QStringList asked;
    // Lets a test look at the game while a box stands open.
    std::function<void()> whileAsked;
    // The application quits while this many boxes have been asked: from then
    // on every box returns at once, unanswered, as the desktop's boxes do.
    int quitAfter = -1;

    // Thrown by a box asked over and over while quitting: a prompt loop that would never end.
    struct AskedForEver {};

private:
    bool quitNow()
    {
        quittingNow = quittingNow || (quitAfter >= 0 && asked.size() > quitAfter);
        return quittingNow;
    }
    template <typename T>
    T unansweredWhileQuitting(T answer)
    {
        if (++askedWhileQuitting > 1000)
            throw AskedForEver{};
        return answer;
    }
    int askedWhileQuitting = 0;
    bool quittingNow = false;
};
