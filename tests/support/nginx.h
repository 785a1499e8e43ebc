#pragma once

#include <map>
#include <string>

#include <sys/types.h>

#include "tests/support/temp_folder.h"

namespace support {

/// A web server that we did not write, serving the given files on a free loopback port while it exists.
class Nginx {
public:
    /// Throws when it does not start.
    explicit Nginx(const std::map<std::string, std::string>& files);
    ~Nginx();
    Nginx(const Nginx&) = delete;
    Nginx& operator=(const Nginx&) = delete;

    std::string url(const std::string& name) const;

private:
    bool start();

    TempFolder m_folder;
    int m_port = 0;
    pid_t m_process = 0;
};

}  // namespace support
