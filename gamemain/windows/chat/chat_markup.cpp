/*
 * Turns a chat line into markup for a rich label: channel name, VIP level, sender and text, each
 * in its own colour. Names, titles and text are escaped on the way in, so brackets typed by a
 * player show up as brackets. The caption for the whisper target is built here too, but without
 * markup.
 */
#include "gamemain/windows/chat/chat_markup.h"

#include "gamemain/data/l10n.h"
#include "gamemain/ui/widgets/markup.h"

namespace {

constexpr TextId kFirstChannelName{800};
constexpr TextId kWhisperTo{810};
constexpr TextId kWhisperFrom{811};
constexpr TextId kSays{812};
constexpr TextId kTarget{820};

enum Colour : int {
    kPlain = 0xFFFFFF,
    kWhisper = 0xB709E9,
    kBroadcast = 0xFE0000,
    kOwn = 0xF45A00,
    kVip = 0xFFF070,
    kSender = 0x4FECDF,
};

// Opens a colour and does not close it, so each coloured part of a line has to name its own.
std::string coloured(Colour colour, const std::string& markup) {
    return formatText("[color=%06X]%s", static_cast<int>(colour), markup);
}

Colour channelColour(ChatChanNo channel) {
    if (channel == CHAN_PRIVATE) return kWhisper;
    return channel == CHAN_BROADCAST ? kBroadcast : kPlain;
}

std::string vipText(int level) {
    return level == 0 ? "" : formatText("V%d", level);
}

// Whispers name the other side: the receiver on the player's own line, the sender on one that came
// in. Elsewhere a line without a name gets no sender at all.
std::string senderMarkup(const ChatMsg& line, bool own) {
    const std::string name = escapeMarkup(line.senderName);
    if (line.channel == CHAN_PRIVATE)
        return own ? localized(kWhisperTo, escapeMarkup(line.recvName)) : localized(kWhisperFrom, name);
    if (name.empty()) return "";
    if (line.titleName.empty()) return localized(kSays, name);
    // The brackets around the title are meant to be read, so the whole text is escaped after it is
    // put together.
    return escapeMarkup(formatText("%s[%s]:", line.senderName, line.titleName));
}

}  // namespace

std::string chatMarkup(const ChatMsg& line, uint64_t readerUid) {
    const bool own = line.senderUid == readerUid;
    const Colour colour = channelColour(line.channel);
    // The channel's number is added to the first name's id, so the channel names must stand in the
    // text table in the order of the channels.
    return formatText("%s %s %s %s", coloured(colour, localized(kFirstChannelName + line.channel)),
                      line.vipLevel == 0 ? "" : coloured(kVip, vipText(line.vipLevel)),
                      coloured(kSender, senderMarkup(line, own)),
                      coloured(own && line.channel == CHAN_WORLD ? kOwn : colour, escapeMarkup(line.text)));
}

std::string whisperTargetText(const ChatTargetData& target) {
    return localized(kTarget, vipText(target.vipLevel), target.name);
}
