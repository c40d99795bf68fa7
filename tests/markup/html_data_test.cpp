/*
 * Tests HtmlData, which answers lookups about elements, void elements, attributes, obsolete
 * features and named character references. shipped() returns the built-in data by reference.
 * parse() builds data from two tab-separated texts: one of elements, one of obsolete attributes
 * with their replacement hints. The rows show that element and attribute names match regardless of
 * case.
 */
#include "markup/html_data.h"

#include <gtest/gtest.h>

namespace {

// A custom element such as my-widget is not known. attributesOf lists only an element's own
// attributes, so the global class is absent for img, while elementHasAttribute also accepts global
// ones.
TEST(HtmlDataTest, ShippedSetKnowsElementsVoidsAndAttributes) {
    const HtmlData& data = HtmlData::shipped();
    EXPECT_TRUE(data.isKnownElement(u"template"));
    EXPECT_TRUE(data.isKnownElement(u"IMG"));
    EXPECT_FALSE(data.isKnownElement(u"my-widget"));
    EXPECT_TRUE(data.isVoidElement(u"br"));
    EXPECT_TRUE(data.isVoidElement(u"Input"));
    EXPECT_FALSE(data.isVoidElement(u"p"));
    EXPECT_TRUE(data.elementHasAttribute(u"img", u"srcset"));
    EXPECT_TRUE(data.elementHasAttribute(u"IMG", u"ALT"));
    EXPECT_FALSE(data.elementHasAttribute(u"p", u"href"));
    EXPECT_FALSE(data.attributesOf(u"img").contains(QStringLiteral("class")));
}

// Names starting with aria-, data- or on count as global, but the bare prefixes alone do not.
TEST(HtmlDataTest, GlobalAttributesIncludeTheOpenFamilies) {
    const HtmlData& data = HtmlData::shipped();
    for (const char16_t* name : {u"id", u"class", u"style", u"hidden", u"popover", u"inert",
                                 u"role", u"aria-label", u"data-x", u"onclick", u"TABINDEX"})
        EXPECT_TRUE(data.elementHasAttribute(u"span", name))
            << QString::fromUtf16(name).toStdString();
    for (const char16_t* name : {u"aria-", u"data-", u"on", u"href"})
        EXPECT_FALSE(data.isGlobalAttribute(name)) << QString::fromUtf16(name).toStdString();
}

// The lookups return a replacement hint, or nothing when the feature is current. Obsoleteness can
// depend on the element: coords is obsolete on a but not on area. An empty attribute name gives
// nothing.
TEST(HtmlDataTest, ObsoleteFeaturesNameTheirReplacement) {
    const HtmlData& data = HtmlData::shipped();
    EXPECT_EQ(data.obsoleteElement(u"CENTER").value_or(QString()).contains(u"text-align"), true);
    EXPECT_FALSE(data.obsoleteElement(u"section"));
    EXPECT_TRUE(data.obsoleteAttribute(u"td", u"align").has_value());
    EXPECT_TRUE(data.obsoleteAttribute(u"Body", u"BGCOLOR").has_value());
    EXPECT_FALSE(data.obsoleteAttribute(u"img", u"alt"));
    EXPECT_TRUE(data.obsoleteAttribute(u"a", u"coords").has_value());
    EXPECT_FALSE(data.obsoleteAttribute(u"area", u"coords"));
    EXPECT_FALSE(data.obsoleteAttribute(u"td", {}));
}

// The one-field row "broken" is dropped, and the "*" row supplies the global attribute id without
// being listed, so elements() holds br and p and p accepts id. In the second text, "#" lines are
// skipped and the two-field "short\trow" adds nothing.
TEST(HtmlDataTest, ParseSkipsCommentsAndShortRows) {
    const HtmlData data =
        HtmlData::parse(QStringLiteral("*\tglobal\tid\nbr\tvoid\tclear\nbroken\np\tnormal\n"),
                        QStringLiteral("# note\nbr\tclear\tCSS clear\nshort\trow\n"));
    EXPECT_EQ(data.elements(), QStringList({QStringLiteral("br"), QStringLiteral("p")}));
    EXPECT_TRUE(data.elementHasAttribute(u"p", u"id"));
    EXPECT_EQ(data.obsoleteAttribute(u"br", u"clear"), QStringLiteral("CSS clear"));
    EXPECT_FALSE(data.obsoleteElement(u"short"));
}

// isLegacyCharacterReference holds for names valid without a trailing semicolon (copy, auml) but
// not for euro. "AMP;" is not found as a reference.
TEST(HtmlDataTest, CharacterReferencesKnowWhichMayLackTheSemicolon) {
    const HtmlData& data = HtmlData::shipped();
    for (const char16_t* name : {u"amp", u"copy", u"euro", u"hellip", u"NotEqualTilde", u"auml"})
        EXPECT_TRUE(data.isCharacterReference(name)) << QString::fromUtf16(name).toStdString();
    EXPECT_FALSE(data.isCharacterReference(u"foo"));
    EXPECT_FALSE(data.isCharacterReference(u"AMP;"));
    EXPECT_TRUE(data.isLegacyCharacterReference(u"copy"));
    EXPECT_TRUE(data.isLegacyCharacterReference(u"auml"));
    EXPECT_FALSE(data.isLegacyCharacterReference(u"euro"));
    EXPECT_FALSE(data.isLegacyCharacterReference(u"foo"));
}

} // namespace
