// What Brindle says about itself and the unit: the unit's identity in words
// for each part a unit may leave out, and the words when no unit is held.
#include "AboutText.h"

#include <gtest/gtest.h>

namespace {

// The name becomes the suffix of the generated test name, so it must be unique in the list and
// hold nothing but letters, digits and underscores.
struct IdentityCase {
    const char* name;
    HidDeviceIdentity identity;
    const char* text;
};

void PrintTo(const IdentityCase& c, std::ostream* os) { *os << c.name; }

class UnitIdentity : public testing::TestWithParam<IdentityCase> {};

TEST_P(UnitIdentity, SaysEachPartOrThatItIsMissing)
{
    EXPECT_EQ(brindle::core::unitIdentityText(GetParam().identity).toStdString(), GetParam().text);
}

// A missing part gets wording of its own instead of a gap. In the control character case the line
// break becomes '?' and the trailing space goes, while the two UTF-8 bytes of the accented letter
// pass through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Units, UnitIdentity,
    testing::Values(IdentityCase{"Whole", {"Oblen Pro", "A1B2", 200}, "Unit: Oblen Pro, serial number A1B2, release 200"},
                    IdentityCase{"NoSerial", {"Oblen Pro", "", 200}, "Unit: Oblen Pro, no serial number, release 200"},
                    IdentityCase{"NoProduct", {"", "A1B2", 200}, "Unit: no product name, serial number A1B2, release 200"},
                    IdentityCase{"ControlCharacters", {"Oblen\nPro ", "A1B2", 200}, "Unit: Oblen?Pro, serial number A1B2, release 200"},
                    IdentityCase{"NotAscii", {"Obl\xc3\xa9n", "A1B2", 200}, "Unit: Obl\xc3\xa9n, serial number A1B2, release 200"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HeldUnit, NoUnitIsSaidSo)
{
    EXPECT_EQ(brindle::core::heldUnitText().toStdString(), "No unit connected.");
}

TEST(ProgramFacts, NameVersionAndLicence)
{
    const QStringList facts = brindle::core::programFacts();
    // Stops the test here when the list is too short, because indexing facts[0] below needs an
    // element to exist.
    ASSERT_GE(facts.size(), 3);
    // The two literals join at compile time, so BRINDLE_VERSION has to be a string literal itself.
    EXPECT_EQ(facts[0].toStdString(), "Brindle " BRINDLE_VERSION);
    EXPECT_TRUE(facts.join(u' ').contains(QStringLiteral("GPL-3.0-or-later")));
}

} // namespace
