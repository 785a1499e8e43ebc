#pragma once

#include <memory>

/// Owns the 28 configuration tables, each of which is reached through its own `instance()`.
class ConfigTables {
public:
    /// Creates and loads them all. A table whose file cannot be read logs that and stays empty.
    ConfigTables();
    ~ConfigTables();

private:
    struct Tables;
    std::unique_ptr<Tables> m_tables;
};
