#pragma once

#include "gamemain/ui/window_ids.h"

/// Ties a window to the type of the record that it is handed. Specialise it in the record's own small header,
/// which both the sender and the screen include; the registration checks that the screen takes that type.
///
///     template <>
///     struct WindowRecord<PWN_SHOP_BUY_TIP> : RecordIs<ShopGoods> {};
template <WindowId Id>
struct WindowRecord {};

template <class T>
struct RecordIs {
    using Type = T;
};

template <WindowId Id>
using RecordOf = typename WindowRecord<Id>::Type;

/// What the manager holds of a `TakesRecord`, whatever its type.
class RecordTaker {
public:
    virtual ~RecordTaker() = default;
};

/// The second base of a screen that is handed a record. It keeps a copy, also across closing and unloading.
template <class T>
class TakesRecord : public RecordTaker {
public:
    using Record = T;

    /// Runs with the layout loaded. Override it to act on a new record, and call this first.
    virtual void setUserData(const Record& record) { m_userData = record; }
    /// The last record; a value-initialised one before the first.
    const Record& getUserData() const { return m_userData; }
    Record& getUserData() { return m_userData; }

protected:
    TakesRecord() : m_userData() {}

private:
    Record m_userData;
};
