#pragma once
// Option texts of registrations: "[" settings separated by ", " "]", each
// setting a key, "=" and the value in double quotes:
//   [ReturnName="GerarEncaixeRetiraResult"]
//   [Namespace="http://…/RUD.WebService", ArrayItemName="int"]
// An empty text means no setting. Nothing here throws; a malformed text reads
// as the settings that could be read before the fault.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zumar::soap {

using OptionSetting = std::pair<std::string_view, std::string_view>;

// The option text of the settings whose value is not empty, in the given order.
std::string OptionText(std::initializer_list<OptionSetting> settings);
// The same text written into `text`, reusing its storage: a library builds
// one for each of its hundreds of registered parameters as it loads.
void SetOptionText(std::string& text, std::initializer_list<OptionSetting> settings);

// The value of one key in an option text, or "" when the text lacks it.
std::string OptionValue(std::string_view text, std::string_view key);

}  // namespace zumar::soap
