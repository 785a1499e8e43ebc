/*
 * Keeps a scroll view of chat rows in step with the contact logic's list of lines. attach()
 * supplies the view, the row template and the tap handler; after that each reset reuses rows by
 * the serial of their line, builds the missing ones and removes the rest. Rows are stacked upwards
 * from the bottom, and their height grows with the text.
 */
#include "gamemain/windows/chat/chat_rows.h"

#include <algorithm>

#include "engine/text/label.h"
#include "gamemain/data/hero.h"
#include "gamemain/logic/chat/contact_logic.h"
#include "gamemain/ui/tap_area.h"
#include "gamemain/ui/widgets/rich_label.h"
#include "gamemain/windows/chat/chat_markup.h"

namespace {

enum Tag { kText = 1002002, kTapArea = 1002009 };

constexpr float kGapsPerRow = 20;
/// A line sits this share of its font size below its template's place.
constexpr float kTextDrop = 0.1f;

// Makes a rich label with the style, box, place and tag of the template's label, which may be a
// plain or a rich one.
std::shared_ptr<RichLabelTTF> richLabelLike(const NodeRef& model, const std::string& markup) {
    engine::TextStyle style;
    if (const auto* plain = model.as<engine::Label>()) style = plain->style();
    if (const auto* rich = model.as<RichLabelTTF>()) style = rich->style();
    style.box = model.size();
    auto label = std::make_shared<RichLabelTTF>(markup, style);
    label->setIgnoreAnchor(true);
    label->setPosition(model.position());
    label->setTag(model.tag());
    return label;
}

}  // namespace

// The handler is called from rows that hold a pointer to this object, so the object must outlive
// them.
void ChatRows::attach(const ScrollHandle& view, NodeHandle rowTemplate, SenderTapped onSenderTapped) {
    m_view = view.setVertical();
    m_template = std::move(rowTemplate);
    m_onSenderTapped = std::move(onSenderTapped);
    clear();
}

void ChatRows::clear() {
    m_view.removeAllChildren();
    m_rows.clear();
}

void ChatRows::resetScrollView(ChatTab tab) {
    if (!m_view || !m_template) return;
    // The old rows move out of the map. Those still wanted are moved back below, and what remains
    // belongs to lines that have left the list or the tab.
    std::map<uint64_t, NodeHandle> spare = std::exchange(m_rows, {});
    const engine::TouchRules present = engine::touches().rules();
    // Rows built now, perhaps under another window, get the touch rules kept when the screen
    // opened. The present ones are put back after the loop.
    engine::touches().setRules(m_rules);

    float height = 0;
    // Goes from the last line to the first, because y grows upwards and the last belongs at the
    // bottom. The condition tests before it subtracts, so an empty list ends at once without
    // wrapping around.
    for (unsigned index = contact().getChatMsgCount(); index-- > 0;) {
        const ChatMsg& line = *contact().getChatMsgByIdx(index);
        if (tab == CHAT_TAB_PRIVATE && line.channel != CHAN_PRIVATE) continue;
        const auto built = spare.extract(line.serial);
        const NodeHandle row = m_rows[line.serial] = built ? built.mapped() : addSVChatRow(line);
        // With a template 40 high the gap is 2: two rows of 40 start at 2 and 44, and the content
        // is 84 high.
        height += m_template.size().height / kGapsPerRow;
        row.setPosition({m_template.position().x, height});
        height += row.size().height;
    }

    engine::touches().setRules(present);
    for (const auto& [serial, row] : spare) row.remove();
    m_view.setScrolledSize({m_view.scrolledSize().width, height}).setOffset({});
}

NodeHandle ChatRows::addSVChatRow(const ChatMsg& line) const {
    const auto text = richLabelLike(m_template.node(kText), chatMarkup(line, hero().getUID()));
    // What the wrapped text needs beyond its box. With 50 needed and a box of 20, the row grows by
    // 30 and the text moves up by 30, less a tenth of the font size. Text that fits adds nothing.
    const float extra = std::max(text->getComponentFrameSize().height - text->contentSize().height, 0.0f);
    const float lift = extra - kTextDrop * text->getFontSize();

    NodeHandle row = m_view.add(std::make_shared<engine::Layer>());
    row.setSize({m_template.size().width, m_template.size().height + extra});
    row.add(text).setY(text->position().y + lift);
    const NodeHandle area = addTapAreaLike(row, m_template.node(kTapArea));
    // A copy, since the row's handler may run after the line itself has left the list.
    const ChatTargetData sender{line.senderUid, line.senderName, line.vipLevel};
    // The tap area rises with the text and so stays at the top of a taller row.
    area.setY(area.position().y + lift).onEvent(LAYER_EVENT_TOUCH_UP_INSIDE, [this, sender] {
        m_onSenderTapped(sender);
        return TapSound::None;
    });
    return row;
}
