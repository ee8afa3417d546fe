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
        if (pressed.empty())
            return platform::MsgBoxResult::Ok;
        const int answer = pressed.front();
        pressed.pop_front();
        return answer;
    }

    std::deque<QString> typed;
    std::deque<int> pressed;
    QStringList asked;
    // Lets a test look at the game while a box stands open.
    std::function<void()> whileAsked;
};
