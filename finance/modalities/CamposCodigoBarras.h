#pragma once

#include <string_view>

// The columns of ZUMAR_FIN.TITULO_PAGAR_MODALIDADE that a bar-code layout may
// fill: the data a collection bar code carries (bank, currency, due factor,
// amount, free field, wallet, our number, company code, check digit).
// The row's key, its payable, its amount and paying bank, the launch form,
// the parties' data, the PIX key and the bar code and typed line themselves
// are never a layout's target: a scanned text must not overwrite them.

namespace zumar {

inline constexpr std::string_view kCamposCodigoBarras[] = {
    "CODIGO_BANCO", "MOEDA",        "FATOR_VENCIMENTO",     "VALOR_DOCUMENTO",     "CAMPO_LIVRE",
    "CARTEIRA",     "NOSSO_NUMERO", "CODIGO_EMPRESA_LOCAL", "DIGITO_CODIGO_BARRA",
};

// Whether a layout may name the column (compared ignoring case and blanks
// around it).
bool CampoCodigoBarrasPermitido(std::string_view nome);

}  // namespace zumar
