#pragma once

#include <iosfwd>

namespace desktop {

class Client;
class Driver;

/// The commands, as `--help` lists them.
extern const char* const kScriptHelp;

/// Plays a script, a command on each line, until it ends or says "quit". Answers go to `out`. False, with the
/// line and the reason on `errors`, at the first command that fails or makes no sense.
bool runScript(std::istream& script, Driver& driver, Client& client, std::ostream& out, std::ostream& errors);

}  // namespace desktop
