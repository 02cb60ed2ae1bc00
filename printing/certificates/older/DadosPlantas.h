#pragma once
// Texts of single customers that their layouts print or compare as they are:
// the town the Minduro plant ships from (a report row whose sender is this
// town name is a shipment of that plant, printed with the legal names
// below), the Minduro firm's legal name as shipper, and the name the Pradeval
// plant prints before its inspection number.

namespace zumar::impressao {

inline constexpr const char* kCidadePlantaMinduro = "MINDUROLA";
inline constexpr const char* kRazaoSocialMinduro = "FRIGORIFICOS MINDURO LTDA.";
inline constexpr const char* kNomePlantaPradeval = "PRADEVALE";

}  // namespace zumar::impressao
