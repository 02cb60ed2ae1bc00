#pragma once
// What Qt needs of the process before its application starts, set so that a
// run that went right prints nothing of Qt's own: a private runtime folder
// when the session has none (Qt warns of its absence on every start), and
// Qt's diagnostics kept off the user's screen unless ZUMAR_QT_MESSAGES is
// set, when they go to the error stream as Qt writes them.
//
// Call once, on the thread that starts the application, before it starts.
// Throws nothing; a runtime folder that cannot be made leaves Qt to say so.

namespace zumar::kit {

void PrepareQtEnvironment();

}  // namespace zumar::kit
