// Schema ZUMAR: session company, rights, permitted companies, error texts and
// document formatting.

#include <algorithm>
#include <array>
#include <cctype>

#include "erp/Session.h"
#include "erp/routines/Registry.h"

namespace zumar::erp::routines {

namespace {

void GetEmpresa(Call& call) {
  const auto empresa = Session(call.db()).empresa;
  call.Return(empresa ? std::optional<double>(static_cast<double>(*empresa)) : std::nullopt);
}

void SetEmpresa(Call& call) {
  const auto empresa = call.Real(0);
  Session(call.db()).empresa =
      empresa ? std::optional<std::int64_t>(static_cast<std::int64_t>(*empresa)) : std::nullopt;
  call.ReturnNull();
}

// The rights of the connected user; a user without a row has every right (0).
void NoRight(Call& call, const char* column) {
  const auto value = sql::QueryReal(call.db(),
                                    std::string("SELECT ") + column +
                                        " FROM ZUMAR__DIREITO_USUARIO WHERE UPPER(USUARIO) = "
                                        "UPPER(?)",
                                    {SessionUser(call.db())});
  call.Return(value.value_or(0.0));
}
void GetNoInsert(Call& call) {
  NoRight(call, "NO_INSERT");
}
void GetNoUpdate(Call& call) {
  NoRight(call, "NO_UPDATE");
}
void GetNoDelete(Call& call) {
  NoRight(call, "NO_DELETE");
}

void PermissaoEmpresa(Call& call) {
  const auto empresa = call.Real(0);
  if (!empresa) {
    call.Return(0.0);
    return;
  }
  const auto found = sql::QueryReal(
      call.db(), "SELECT 1 FROM ZUMAR__EMPRESAS_PERMITIDAS WHERE CODIGO_EMPRESA = ?", {*empresa});
  call.Return(found ? 1.0 : 0.0);
}

// Formats are the client's business on SQLite; the call only has to succeed.
void SetNlsParameters(Call& call) {
  call.ReturnNull();
}

// The user text of a technical message: the text of an application error
// (ORA-20000 to ORA-20999), else the registered text whose key occurs in the
// message (the longest key wins), else NULL.
void MensagemErro(Call& call) {
  const auto message = call.Text(0);
  if (!message) {
    call.ReturnNull();
    return;
  }
  for (std::size_t at = message->find("ORA-20"); at != std::string::npos;
       at = message->find("ORA-20", at + 1)) {
    const std::size_t colon = at + 9;
    if (colon + 1 < message->size() && (*message)[colon] == ':' &&
        std::isdigit(static_cast<unsigned char>((*message)[at + 6])) &&
        std::isdigit(static_cast<unsigned char>((*message)[at + 7])) &&
        std::isdigit(static_cast<unsigned char>((*message)[at + 8]))) {
      std::size_t begin = colon + 1;
      while (begin < message->size() && (*message)[begin] == ' ') ++begin;
      std::size_t end = message->find_first_of("\r\n", begin);
      const std::size_t next = message->find("ORA-", begin);
      if (next != std::string::npos && (end == std::string::npos || next < end)) end = next;
      std::string text = message->substr(begin, end == std::string::npos ? end : end - begin);
      while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.pop_back();
      }
      call.Return(std::optional<std::string>(text));
      return;
    }
  }
  call.Return(sql::QueryText(call.db(),
                             "SELECT MENSAGEM FROM ZUMAR__MENSAGEM_ERRO "
                             "WHERE instr(upper(?), upper(CHAVE)) > 0 "
                             "ORDER BY length(CHAVE) DESC, CHAVE LIMIT 1",
                             {*message}));
}

std::string Digits(const std::string& text) {
  std::string digits;
  for (char c : text) {
    if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
  }
  return digits;
}

// Applies a mask of '9' places to the digits of the argument, left-padded with
// zeros (a number loses its leading zeros); a value with more digits than the
// mask comes back as it was.
void FormatDocument(Call& call, std::string_view mask) {
  auto value = call.Value(0);
  std::string text;
  if (const auto* i = std::get_if<std::int64_t>(&value)) {
    text = std::to_string(*i);
  } else if (const auto* d = std::get_if<double>(&value)) {
    text = std::to_string(static_cast<long long>(*d));
  } else if (const auto* s = std::get_if<std::string>(&value)) {
    text = *s;
  } else {
    call.ReturnNull();
    return;
  }
  const auto places = static_cast<std::size_t>(std::count(mask.begin(), mask.end(), '9'));
  std::string digits = Digits(text);
  if (digits.empty() || digits.size() > places) {
    call.Return(std::optional<std::string>(text));
    return;
  }
  digits.insert(0, places - digits.size(), '0');
  std::string result;
  std::size_t next = 0;
  for (char c : mask) result += c == '9' ? digits[next++] : c;
  call.Return(std::optional<std::string>(result));
}
void FormataCnpj(Call& call) {
  FormatDocument(call, "99.999.999/9999-99");
}
void FormataCpf(Call& call) {
  FormatDocument(call, "999.999.999-99");
}
// State registrations follow a different pattern in every state: shown as stored.
void FormataRgInscricao(Call& call) {
  call.Return(call.Text(0));
}

constexpr std::array kRoutines{
    Routine{"ZUMAR__PKG_ZUMAR__GET_EMPRESA", 0, 0, GetEmpresa},
    Routine{"ZUMAR__PKG_ZUMAR__SET_EMPRESA", 1, 1, SetEmpresa},
    Routine{"ZUMAR__PKG_ZUMAR__GET_NO_INSERT", 0, 0, GetNoInsert},
    Routine{"ZUMAR__PKG_ZUMAR__GET_NO_UPDATE", 0, 0, GetNoUpdate},
    Routine{"ZUMAR__PKG_ZUMAR__GET_NO_DELETE", 0, 0, GetNoDelete},
    Routine{"ZUMAR__PERMISSAO_EMPRESA", 1, 1, PermissaoEmpresa},
    Routine{"ZUMAR__SET_NLS_PARAMETERS", 0, 0, SetNlsParameters},
    Routine{"ZUMAR__PKG_ERRO__MENSAGEM_ERRO", 1, 1, MensagemErro},
    Routine{"ZUMAR__FORMATA_CNPJ", 1, 1, FormataCnpj},
    Routine{"ZUMAR__FORMATA_CPF", 1, 1, FormataCpf},
    Routine{"ZUMAR__FORMATA_RG_INSCRICAO", 1, 1, FormataRgInscricao},
};

}  // namespace

std::span<const Routine> ZumarRoutines() {
  return kRoutines;
}

}  // namespace zumar::erp::routines
