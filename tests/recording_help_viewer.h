// A help viewer that records which help files were asked for.
#pragma once

#include "platform/help_viewer.h"

#include <QStringList>

class RecordingHelpViewer : public platform::HelpViewer {
public:
    void showContents(const QString &helpFile) override { asked << helpFile; }
    QStringList asked;
};
