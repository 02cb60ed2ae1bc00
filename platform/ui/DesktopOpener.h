#pragma once

#include <filesystem>
#include <functional>

// The desktop's opener: hands one file to the application the desktop opens
// files of its kind with, as a person's double click would. The file goes as
// one argument to the desktop's opener program, started without a shell and
// not waited for; nothing else is run.
//
// A host without a desktop (the scripted runs, tests) installs its own
// opener; SetDesktopOpener with an empty function brings back the desktop's.
//
// Thread use: the UI thread. Errors: OpenOnDesktop raises EInvalidOperation
// when the opener program cannot be started; what the opened application
// does afterwards is not reported.

namespace zumar {

using DesktopOpener = std::function<void(const std::filesystem::path& file)>;

void SetDesktopOpener(DesktopOpener opener);
void OpenOnDesktop(const std::filesystem::path& file);

}  // namespace zumar
