#include "platform/soap/OptionText.h"

#include <gtest/gtest.h>

namespace zumar::soap {
namespace {

TEST(OptionText, BuildsBracketedSettingsSkippingEmptyValues) {
  EXPECT_EQ(OptionText({{"ReturnName", "OpResult"}}), "[ReturnName=\"OpResult\"]");
  EXPECT_EQ(OptionText({{"Namespace", "urn:x"}, {"ArrayItemName", "int"}}),
            "[Namespace=\"urn:x\", ArrayItemName=\"int\"]");
  EXPECT_EQ(OptionText({{"Namespace", ""}, {"ArrayItemName", "int"}}), "[ArrayItemName=\"int\"]");
  EXPECT_EQ(OptionText({{"Namespace", ""}}), "");
}

TEST(OptionText, ReadsOneKeyOrNothing) {
  struct Case {
    const char* name;
    const char* text;
    const char* key;
    const char* value;
  };
  const Case cases[] = {
      {"second of two", "[Namespace=\"urn:x\", ArrayItemName=\"int\"]", "ArrayItemName", "int"},
      {"first of two", "[Namespace=\"urn:x\", ArrayItemName=\"int\"]", "Namespace", "urn:x"},
      {"missing key", "[Namespace=\"urn:x\"]", "ArrayItemName", ""},
      {"empty text", "", "Namespace", ""},
      {"no brackets", "Namespace=\"urn:x\"", "Namespace", ""},
      {"unterminated value", "[Namespace=\"urn:x]", "Namespace", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(OptionValue(c.text, c.key), c.value);
  }
}

}  // namespace
}  // namespace zumar::soap
