// Writes record 1 of a record file over and over, all of one letter and then
// all of another, so that a test can kill it at any moment and look at what is
// left. Usage: record_writer <data folder>
#include "platform/record_file.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    platform::RecordFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QStringLiteral("C:\\Dazor.DAT"), 141))
        return 1;
    for (long round = 0;; ++round) {
        if (!file.write(1, QByteArray(141, round % 2 ? 'B' : 'A')))
            return 1;
        if (round == 0) {
            std::puts("writing");
            std::fflush(stdout);
        }
    }
}
