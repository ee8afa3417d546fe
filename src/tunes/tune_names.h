// The fixed tunes, by the file names the game sends to the multimedia control.
#pragma once

#include <QLatin1String>

namespace Tunes {
constexpr QLatin1String IntroTune("0.MID");
constexpr QLatin1String TimedStartTune("37.MID");
constexpr QLatin1String WrongTune("73.MID");
constexpr QLatin1String CorrectTune("74.MID");
constexpr QLatin1String NewGameTune("75.MID");
constexpr QLatin1String AboutTune("76.MID");
} // namespace Tunes
