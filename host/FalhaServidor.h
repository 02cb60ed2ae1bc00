#pragma once
// A failure of the database server told to the person in the system's words
// (the message table's, as the windows tell them), with the server's or
// libpq's own words on a second line for the administrator: a statement
// cancelled by the server's timeout, a connection the administrator ended
// or that was lost, a server that is down, starting or full.

#include <string>

namespace zumar::host {

// The two lines (no final line break); the technical text alone when it is
// none of the server's failures.
std::string DescreveFalha(const std::string& tecnica);

}  // namespace zumar::host
