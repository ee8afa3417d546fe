// The mouse pointers the windows switch between, by their numbers.
#pragma once

namespace platform::Pointer {
constexpr int Default = 0;
constexpr int Arrow = 1;
constexpr int Crosshair = 2;
} // namespace platform::Pointer
