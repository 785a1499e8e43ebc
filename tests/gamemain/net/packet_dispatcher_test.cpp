/*
 * Runs the dispatcher against a fixture that turns its callbacks into strings. Frames, encoded or
 * written in hex, are joined into one buffer and fed to onReceiveMsg; handlers and the error
 * presenter append to one shared list, which the tests compare in order. What leaves no event is
 * checked through the log lines that the test host counts, and those counts add up over a whole
 * test. The last two tests turn to sending without a link, where sendMsg returns false.
 */
#include "gamemain/net/packet_dispatcher.h"

#include <gmock/gmock.h>

#include "gamemain/net/net_service.h"
#include "netpackets/messages/login.h"
#include "tests/support/hex.h"
#include "tests/support/test_host.h"

namespace {

using support::hex;
using testing::ElementsAre;
using testing::IsEmpty;

/// A request whose frame has 40 bytes and those of its text.
struct LongRequest : qk::CReqMsgBase<qk::kMsgChatSendMsg> {
    // The capacity lies above the 16384 bytes that the dispatcher lets out, so a frame one byte
    // too long can still be built: 40 + 16345 = 16385.
    qk::CSizeString<20000> text;

    void fields(auto& wire) { wire(text, "text"); }
};

qk::Bytes kickoff(int reason) {
    return qk::encodeFrame(qk::CNotifyKickoff{.m_Reason = reason});
}

// The id of the refused request is a field of the error answer, and it is this id that selects the
// module's error handler.
qk::Bytes refusal(qk::MsgId request, int error) {
    return qk::encodeFrame(qk::CErrorAns{.usReqMsgID = request, .m_stResult = {.iResultID = error}});
}

class Dispatcher : public testing::Test {
protected:
    Dispatcher() {
        packets.registerPacketHandler(this, &Dispatcher::onKickoff);
        packets.registerErrorMsgHandler(qk::kMsgLogin, this, &Dispatcher::onLoginRefused);
        packets.setErrorPresenter({
            .closeBusyOverlay = [this] { events.emplace_back("overlay closed"); },
            .showError = [this](const qk::CErrorAns& answer) { note("shown", answer.m_stResult.iResultID); },
            .showUnreachable = [this] { events.emplace_back("unreachable"); },
        });
    }

    void onKickoff(const qk::CNotifyKickoff& notice) { note("kickoff", notice.m_Reason); }
    void hearOneKickoff() { packets.registerPacketHandler(this, &Dispatcher::onKickoffOnce); }
    void onKickoffOnce(const qk::CNotifyKickoff& notice) {
        // Drops the handlers while one of them is still running, and notes the event only
        // afterwards: the dispatcher has to survive losing the handler that it is calling.
        packets.destroyPacketHandlerAll();
        note("once", notice.m_Reason);
    }
    void onLoginRefused(const qk::CErrorAns& answer) { note("module", answer.m_stResult.iResultID); }
    void onServerData(const qk::CAnsGetServerData&) { note("server data", 0); }
    void followServerData(AnswerRule rule = {}) {
        packets.registerAnswerHandler(this, &Dispatcher::onServerData, rule);
    }
    void note(const std::string& what, int number) { events.push_back(what + " " + std::to_string(number)); }

    /// Offers the frames in one piece, and takes what happened.
    std::vector<std::string> receive(std::initializer_list<qk::Bytes> frames) {
        qk::Bytes bytes;
        for (const qk::Bytes& frame : frames) bytes.insert(bytes.end(), frame.begin(), frame.end());
        // Frames that are dropped count as consumed too; a smaller result would mean that the
        // dispatcher still waits for the rest of a frame.
        EXPECT_EQ(packets.onReceiveMsg(connection, bytes), bytes.size());
        // Empties the list while returning it, so the next call reports only its own events.
        return std::exchange(events, {});
    }

    // Members are built in this order and destroyed in reverse, so the host is there before the
    // dispatcher and outlives it.
    support::TestHost host;
    PacketDispatcher packets;
    NetConnection connection{1};
    std::vector<std::string> events;
};

TEST_F(Dispatcher, AFrameThatReachesNoHandlerIsLoggedAndTheStreamStaysInStep) {
    // The first word is the length of the whole frame, itself included, and the second that of the
    // header, counted from that word. So the first case claims a header of 24 bytes where 4 are
    // left, and the fifth a message of 12 bytes where 24 - 4 - 12 = 8 are left.
    const std::pair<qk::Bytes, std::string_view> cases[] = {
        {hex("00000008 00000018"), "net decode data fails!"},
        {hex("00000010 0000000c 00000000 0bbb 0005"), "net head one msg(3003) head is not vaild!"},
        {hex("00000010 0000000c 00000000 0bc4 0003"), "net unknown msg id(3012).. "},
        // A server must not be able to fake the loss of the connection.
        {qk::encodeFrame(qk::CClientNetAnsLost{}), "net unknown msg id(2).. "},
        // Its message would end inside the next frame.
        {hex("00000018 0000000c 00000000 0bbb 0003  0000000c 00000000"), "...net Decode data error(3003)"},
        {qk::encodeFrame(qk::CAnsGetServerData{}), "net recv msg : 1096  size : 36"},
    };
    for (const auto& [frame, line] : cases) {
        // The kickoff travels in the same buffer, so it arrives only if the frame before it was
        // skipped by exactly its own length.
        EXPECT_THAT(receive({frame, kickoff(1)}), ElementsAre("kickoff 1")) << line;
        EXPECT_EQ(host.countLogged(line), 1) << line;
    }
}

TEST_F(Dispatcher, SkipsWhatANewerServerAddsToTheHeaderOrTheFrame) {
    // The lengths add up as 4 + 28 + 12 + 2 = 46, or 0x2e: the header has 16 bytes more than the
    // usual 12, and two bytes follow the message. The reason, 7, is found only by going by the
    // stated header length.
    const qk::Bytes padded =
        hex("0000002e  0000001c 00000001 0bbb 0004 1111111111111111 22222222 33333333"
            "0000000c 00000000 00000007  eeee");
    EXPECT_THAT(receive({padded, kickoff(8)}), ElementsAre("kickoff 7", "kickoff 8"));
}

TEST_F(Dispatcher, AModulesErrorHandlerReplacesTheDefaultButTheOverlayAlwaysCloses) {
    EXPECT_THAT(receive({refusal(qk::kMsgLogin, 1006)}), ElementsAre("overlay closed", "module 1006"));
    EXPECT_EQ(host.countLogged(".. serv err msg  msg id:1001  no:1006 "), 1);
    EXPECT_EQ(host.countLogged("unhandler"), 0);

    EXPECT_THAT(receive({refusal(qk::kMsgBuyItem, 2036)}), ElementsAre("overlay closed", "shown 2036"));
    EXPECT_EQ(host.countLogged(".. unhandler error msg id:1121 no:2036 "), 1);
}

TEST_F(Dispatcher, ARefusalThatNoRequestWaitsForChangesNothing) {
    // Its request went out on a link lost since, or was refused already: nothing stands that it refuses.
    followServerData();
    // Following the answer is what makes the dispatcher match refusals to requests; with none
    // sent, not even the overlay closes.
    EXPECT_THAT(receive({refusal(qk::kMsgGetServerData, 2036), kickoff(1)}), ElementsAre("kickoff 1"));
    EXPECT_EQ(host.countLogged(".. dropped refusal msgid:1096: no request waits for it"), 1);
    EXPECT_EQ(host.countLogged("unhandler"), 0);
}

TEST_F(Dispatcher, TheLastHandlerWinsAndMayDropAllHandlers) {
    hearOneKickoff();
    EXPECT_THAT(receive({kickoff(1), kickoff(2)}), ElementsAre("once 1"));
    // The error handler and the presenter went with the rest, so a refusal now leaves only its log
    // line.
    EXPECT_THAT(receive({refusal(qk::kMsgLogin, 1006)}), IsEmpty());
    EXPECT_EQ(host.countLogged("unhandler"), 1);
}

TEST_F(Dispatcher, ARequestAboveTheLimitIsNotHandedOn) {
    const NetService net;
    // With 40 bytes of frame around it, this text of 16344 bytes fills the limit exactly; one more
    // character is refused before the send is logged.
    const std::string longest(PacketDispatcher::kMaxRequestSize - 40, 'x');
    EXPECT_FALSE(packets.sendMsg(LongRequest{.text = longest + 'x'}));
    EXPECT_EQ(host.countLogged("send msg"), 0);

    EXPECT_FALSE(packets.sendMsg(LongRequest{.text = longest})) << "there is no connection";
    EXPECT_EQ(host.countLogged(".. send msg conn:-1 len:16384 msgid:1062"), 1);
}

TEST_F(Dispatcher, ARequestThatCannotGoOutSaysSoEachTimeThePlayerWaitsForIt) {
    // Without a link: a purchase, a refresh that a tap waits for, and a refresh that goes out by itself.
    const NetService net;
    // A request that failed to go out must not stand as holding the money, or the second tap would
    // be held back instead of reported.
    followServerData({.holds = holding::kMoney});
    for (int tap = 0; tap < 2; ++tap) EXPECT_FALSE(packets.sendMsg(qk::CReqGetServerData{}));
    followServerData({.refresh = true});
    for (int tap = 0; tap < 2; ++tap)
        EXPECT_FALSE(packets.sendMsg(qk::CReqGetServerData{}, {.waitedFor = true}));
    EXPECT_THAT(std::exchange(events, {}),
                ElementsAre("unreachable", "unreachable", "unreachable", "unreachable"));
    // Nobody waits for these refreshes, so they fail without a further notice so soon after the
    // last one.
    for (int ask = 0; ask < 3; ++ask) EXPECT_FALSE(packets.sendMsg(qk::CReqGetServerData{}));
    EXPECT_THAT(events, IsEmpty()) << "told a moment ago";
}

}  // namespace
