#pragma once

namespace sandbox {

/// The error numbers that many features share. The client answers the first ones with a box of their own,
/// and the rest with the text 10000 + number.
enum Error : int {
    kVipTooLow = 2029,
    kStaminaShort = 2030,
    kGoldShort = 2036,
    kSilverShort = 2040,
    kHealthShort = 2043,

    kBadRequest = 2900,  ///< No sound client sends this.
    kItemShort = 2901,
    kBagFull = 2902,
    kLevelTooLow = 2903,
    kAlreadyTaken = 2904,
    kNoTriesLeft = 2905,
    kNotYet = 2906,
    kAtMaximum = 2907,
};

/// Ends a handler: the client gets the error answer, and the player is put back as before the request.
/// A feature's own state is not, so change that last.
struct Refusal {
    int error = kBadRequest;
};

[[noreturn]] inline void refuse(int error) {
    throw Refusal{error};
}

inline void require(bool condition, int error = kBadRequest) {
    if (!condition) refuse(error);
}

/// The entry at an index that a request names, counted from 0; any other index refuses the request.
template <class List>
auto& entryAt(List& list, long index) {
    require(index >= 0 && index < static_cast<long>(list.size()));
    return list.begin()[index];
}

}  // namespace sandbox
