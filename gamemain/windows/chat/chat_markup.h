#pragma once

#include <cstdint>
#include <string>

#include "gamemain/logic/chat/chat_target.h"
#include "gamemain/logic/chat/contact_records.h"

/// A line as a rich label shows it to the player with that uid. Nothing that a player wrote acts as markup.
std::string chatMarkup(const ChatMsg& line, uint64_t readerUid);

/// Says whom whispers go to; plain text.
std::string whisperTargetText(const ChatTargetData& target);
