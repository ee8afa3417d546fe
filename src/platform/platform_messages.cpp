#include "platform_messages.h"

#include <QString>
#include <QtGlobal>
#include <alsa/asoundlib.h>
#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

QtMessageHandler qtHandler = nullptr;
bool connecting = true;

bool playerCannotActOn(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg && type != QtWarningMsg)
        return false;
    const QString category = QString::fromLatin1(context.category ? context.category : "");
    return category.startsWith(QLatin1String("qt.qpa")) || message.contains(QLatin1String("XDG_RUNTIME_DIR")) ||
           message.startsWith(QLatin1String("QStandardPaths: runtime directory")) ||
           // The offscreen platform says so at every window whose size limits change.
           message == QLatin1String("This plugin does not support propagateSizeHints()");
}

void filter(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg && connecting) {
        // The only fatal message while the application is made is the display that cannot be reached.
        std::fputs("Zuno! needs a graphical display to run.\n", stderr);
        std::_Exit(1);
    }
    if (playerCannotActOn(type, context, message))
        return;
    qtHandler(type, context, message);
}

// The sound library reports every sound card it cannot find while the audio
// drivers are tried in turn; without one the game is silent, and says nothing.
void ignoreSoundLibraryError(const char *, int, const char *, int, const char *, ...) {}

} // namespace

void quietPlatformMessages()
{
    qtHandler = qInstallMessageHandler(filter);
    snd_lib_error_set_handler(ignoreSoundLibraryError);
}

void displayConnected()
{
    connecting = false;
}

} // namespace platform
