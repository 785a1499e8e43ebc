/*
 * Plays a text script against the running game, one command at a time. runScript splits off the
 * first word of each line and passes the rest, still in its stream, to runCommand, which reads the
 * arguments and calls the Driver or the Client. Everything that goes wrong is thrown as a
 * DriverError and caught in runScript, which adds the line number and the command and stops there.
 */
#include "hosts/desktop/script.h"

#include <istream>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>

#include "hosts/desktop/client.h"
#include "hosts/desktop/driver.h"

namespace desktop {

const char* const kScriptHelp =
    "A script has one command on a line; \"#\" starts a line of comment. The first that fails gives status "
    "1.\n"
    "  wait ID | wait-closed ID        until the window is open or closed (20 s at the most)\n"
    "  tap ID TAG | drag ID TAG DX DY  a touch at that node's centre; DY points up\n"
    "  type TEXT | back | background | foreground | sleep MS | quit\n"
    "  text ID TAG | windows           print a node's text; print the open windows' ids\n"
    "  screenshot FILE";

namespace {

/// The words that follow a command.
class Arguments {
public:
    explicit Arguments(std::istream& line) : m_line(line) {}

    template <class... Numbers>
    void read(Numbers&... numbers) {
        // The numbers are read from left to right, so "tap 12 7" gives id 12 and tag 7, while "tap
        // 12" fails at the tag.
        if (!(m_line >> ... >> numbers)) throw DriverError("a number is missing\n");
        // Catches surplus words and badly formed numbers alike: "sleep 1.5" reads 1 as the whole
        // number and then finds ".5" left over.
        if (std::string extra; m_line >> extra) throw DriverError("unexpected \"" + extra + "\"\n");
    }

    /// All that follows the first blank.
    std::string rest() {
        std::string text;
        // Drops just the one blank after the command; further blanks belong to the text. If
        // nothing follows that blank, getline extracts nothing and fails, so an empty text counts
        // as missing.
        m_line.ignore();
        if (!std::getline(m_line, text)) throw DriverError("a text is missing\n");
        return text;
    }

private:
    std::istream& m_line;
};

void printWindows(std::ostream& out) {
    const char* gap = "";
    // The first id gets the empty gap and the later ones a blank, so the line neither starts nor
    // ends with one.
    for (const WindowId id : openWindows()) out << std::exchange(gap, " ") << id;
    out << std::endl;
}

// `arguments` is a copy, but it refers to the same stream, which already stands behind the command
// word.
void runCommand(const std::string& command, Arguments arguments, Driver& driver, Client& client,
                std::ostream& out) {
    int id = 0;
    int tag = 0;
    if (command == "wait") {
        arguments.read(id);
        driver.waitFor(WindowId{id});
    } else if (command == "wait-closed") {
        arguments.read(id);
        driver.waitClosed(WindowId{id});
    } else if (command == "tap") {
        arguments.read(id, tag);
        driver.tap(WindowId{id}, tag);
    } else if (command == "drag") {
        engine::Point distance;
        arguments.read(id, tag, distance.x, distance.y);
        driver.drag(WindowId{id}, tag, distance);
    } else if (command == "type") {
        driver.type(arguments.rest());
    } else if (command == "back") {
        driver.back();
    } else if (command == "background") {
        driver.background();
    } else if (command == "foreground") {
        driver.foreground();
    } else if (command == "sleep") {
        int milliseconds = 0;
        arguments.read(milliseconds);
        driver.pass(Driver::Duration(milliseconds));
    } else if (command == "text") {
        arguments.read(id, tag);
        out << driver.text(WindowId{id}, tag) << std::endl;
    } else if (command == "windows") {
        printWindows(out);
    } else if (command == "screenshot") {
        // The order matters: a client that is not running is never asked for a picture, and its
        // file name is not even read.
        if (!client.isRunning() || !client.saveScreenshot(arguments.rest()))
            throw DriverError("no picture\n");
    } else {
        throw DriverError("no such command\n");
    }
}

}  // namespace

bool runScript(std::istream& script, Driver& driver, Client& client, std::ostream& out,
               std::ostream& errors) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        // A script with Windows line ends keeps a carriage return here, which "type" and
        // "screenshot" would take as part of their text.
        if (line.ends_with('\r')) line.pop_back();
        std::istringstream words(line);
        std::string command;
        // Blank lines and comments are skipped but still counted, so the reported number matches
        // the one in an editor.
        if (!(words >> command) || command.starts_with('#')) continue;
        if (command == "quit") break;
        try {
            runCommand(command, Arguments(words), driver, client, out);
        } catch (const DriverError& error) {
            // The messages thrown in this code end in a newline, so none is added.
            errors << "line " << number << ", " << command << ": " << error.what();
            return false;
        }
    }
    return true;
}

}  // namespace desktop
