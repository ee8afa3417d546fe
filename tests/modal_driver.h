// Acts on the modal windows a test opens, from inside the event loops they
// run: the step is shown the modal window on top (null when none) every 20 ms
// until it says its work is done. A busy machine may bring a window up slowly,
// so the driver waits, but not for ever: when a window the step waits for
// never comes, or one comes that the step does not expect, the test fails
// after the driver's patience has run out, and the driver closes every modal
// window it finds from then on, so that the call that opened them returns and
// the test ends instead of hanging. The driver stops when it goes out of
// scope, so its step never outlives the test's locals it uses.
#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QTimer>
#include <gtest/gtest.h>
#include <chrono>
#include <functional>
#include <string>

class ModalDriver {
public:
    using Step = std::function<bool(QWidget *top)>;
    static constexpr std::chrono::milliseconds Patience{10000};

    // waitingFor names what the step waits for, in the failure's message.
    ModalDriver(std::string waitingFor, Step step, std::chrono::milliseconds firstDelay = Poll,
                std::chrono::milliseconds patience = Patience)
        : what(std::move(waitingFor)), act(std::move(step)), deadline(firstDelay + patience), patience(patience)
    {
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [this] { poll(); });
        timer.start(firstDelay);
    }
    ModalDriver(const ModalDriver &) = delete;
    ModalDriver &operator=(const ModalDriver &) = delete;

    bool done() const { return finished; }

private:
    static constexpr std::chrono::milliseconds Poll{20};

    void poll()
    {
        if (finished)
            return;
        // Armed anew before the step, which may open a box of its own and wait
        // in it: a fresh timer ticks in that box's event loop, while Qt holds
        // back one whose handler is still running.
        timer.start(Poll);
        QWidget *top = QApplication::activeModalWidget();
        if (!overdue && deadline.hasExpired()) {
            overdue = true;
            ADD_FAILURE() << "waited " << patience.count() << " ms for " << what
                          << "; closing every modal window that is up";
        }
        if (overdue) {
            if (auto *dialog = qobject_cast<QDialog *>(top))
                dialog->reject();
            else if (top)
                top->close();
            return;
        }
        if (act(top)) {
            finished = true;
            timer.stop();
        }
    }

    std::string what;
    Step act;
    QDeadlineTimer deadline;
    std::chrono::milliseconds patience;
    QTimer timer;
    bool finished = false;
    bool overdue = false;
};
