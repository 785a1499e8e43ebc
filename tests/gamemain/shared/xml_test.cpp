#include "gamemain/shared/xml.h"

#include <gtest/gtest.h>

#include "gamemain/shared/parse_number.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(Xml, ReadsElementsAsUtf8WhateverIsDeclared) {
    const XmlDocument document(R"(<?xml version="1.0" encoding="ISO-8859-1"?>
        <List><!-- note --><A n="12px" t="武 &amp; &#65;" e=""/><B>one<![CDATA[<2>]]><A/></B><A/></List>)");
    const XmlElement root = document.root();
    EXPECT_EQ(root.name(), "List");
    EXPECT_EQ(root.children().size(), 3u);
    EXPECT_EQ(root.children("A").size(), 2u);
    EXPECT_EQ(root.child("A").attribute("t"), "武 & A");
    EXPECT_EQ(root.child("A").intAttribute("n"), 12);
    EXPECT_EQ(root.child("A").findAttribute("e"), "");
    EXPECT_EQ(root.child("A").findAttribute("absent"), std::nullopt);
    EXPECT_EQ(root.child("B").text(), "one<2>");
    EXPECT_EQ(root.child("C").child("D").intAttribute("n", -1), -1);
}

TEST(Xml, DamageIsRecoveredOrRefused) {
    const std::string truncated = R"(<List><A n="1"/><A n="2"/><A n=)";
    const XmlDocument recovered(truncated);
    EXPECT_EQ(recovered.root().children("A").at(1).intAttribute("n"), 2);
    EXPECT_FALSE(XmlDocument(truncated, XmlDocument::Errors::Refuse));

    for (const std::string& bytes : {std::string(), std::string("\0\xFF\x89PNG", 6), std::string("words")}) {
        const XmlDocument document(bytes);
        EXPECT_FALSE(document.root());
    }
}

TEST(Xml, AHostileDocumentReadsNoFileAndStaysSmall) {
    const support::TempFolder folder;
    support::writeFile(folder.path("secret"), "secret");
    const XmlDocument entities("<!DOCTYPE r [<!ENTITY file SYSTEM 'file://" + folder.path("secret") +
                               "'><!ENTITY a 'aaaa'><!ENTITY b '&a;&a;&a;'>]><r t='[&b;]'>[&file;]</r>");
    EXPECT_EQ(entities.root().text(), "[]");
    EXPECT_EQ(entities.root().attribute("t"), "[]");

    std::string nested;
    for (int i = 0; i < 100000; ++i) nested += "<a>";
    const XmlDocument deep(nested);
    int depth = 0;
    for (XmlElement element = deep.root(); element; element = element.child("a")) ++depth;
    EXPECT_LT(depth, 300);
}

TEST(Xml, EscapedTextComesBackUnchanged) {
    const std::string text = "a\"<b>&amp;\n\t'武";
    const XmlDocument document("<r t=\"" + escapeXml(text) + "\"/>", XmlDocument::Errors::Refuse);
    EXPECT_EQ(document.root().attribute("t"), text);
}

TEST(ParseNumber, IsLenientAndNeverOverflows) {
    const std::pair<std::string_view, int> cases[] = {{" +12abc", 12},
                                                      {"-7.9", -7},
                                                      {"x1", 0},
                                                      {"", 0},
                                                      {"010", 10},
                                                      {"4294967297", INT32_MAX},
                                                      {"-99999999999999999999999", INT32_MIN}};
    for (const auto& [text, number] : cases) EXPECT_EQ(parseInt(text), number) << text;
    EXPECT_EQ(parseFloat("-0.25,1"), -0.25f);
    for (const auto* text : {"nan", "inf", "1e99"}) EXPECT_EQ(parseFloat(text), 0.0f) << text;
}

}  // namespace
