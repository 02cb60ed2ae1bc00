#include "host/certificate/HostComponents.h"

#include "platform/base/FormatFloat.h"
#include "platform/base/Strings.h"

namespace zumar::host {

bool FieldHost::IsNull() const {
  return Campo().IsNull();
}

const char* FieldHost::AsString() const {
  texto_ = Campo().AsString();
  return texto_.c_str();
}

double FieldHost::AsFloat() const {
  return Campo().AsFloat();
}

std::int32_t FieldHost::AsInteger() const {
  return Campo().AsInteger();
}

double FieldHost::AsDateTime() const {
  return Campo().IsNull() ? 0.0 : Campo().AsDateTime().value;
}

forms::TField& QueryHost::FieldByName(const char* nome) {
  query_.FieldByName(nome);  // throws for a column the dataset lacks
  auto chave = UpperCase(nome);
  auto& campo = campos_[chave];
  if (!campo) campo = std::make_unique<FieldHost>(query_, chave);
  return *campo;
}

std::int32_t QueryHost::SQLCount() const {
  return query_.SQL.Count();
}

const char* QueryHost::SQLLine(std::int32_t indice) const {
  linha_ = query_.SQL[indice];
  return linha_.c_str();
}

void NumEditHost::SetValue(double valor) {
  valor_ = valor;
  texto_ = FloatToStr(valor);
}

std::vector<std::string> QuebraLinhas(std::string_view texto, int largura) {
  std::vector<std::string> linhas;
  std::vector<std::string> paragrafos(1);
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const char c = texto[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
      paragrafos.emplace_back();
    } else {
      paragrafos.back() += c;
    }
  }
  if (texto.empty() || (paragrafos.size() > 1 && paragrafos.back().empty())) paragrafos.pop_back();
  for (auto resto : paragrafos) {
    if (resto.empty()) linhas.emplace_back();
    while (!resto.empty()) {
      if (largura <= 0 || static_cast<int>(Utf8Length(resto)) <= largura) {
        linhas.push_back(resto);
        break;
      }
      auto cabe = Utf8Left(resto, largura + 1);
      auto quebra = cabe.rfind(' ');
      std::string linha;
      if (quebra == std::string::npos || quebra == 0) {
        linha = Utf8Left(resto, largura);
        resto.erase(0, linha.size());
      } else {
        linha = resto.substr(0, quebra);
        resto.erase(0, quebra + 1);
      }
      linhas.push_back(linha);
    }
  }
  return linhas;
}

void MemoHost::SetText(const char* texto) {
  texto_ = texto == nullptr ? "" : texto;
  linhas_ = QuebraLinhas(texto_, largura_);
}

const char* MemoHost::Line(std::int32_t indice) const {
  return linhas_.at(static_cast<std::size_t>(indice)).c_str();
}

const char* DBMemoHost::Text() const {
  auto& q = query_.Dataset();
  texto_ = q.Active() && !q.IsEmpty() ? q.FieldByName(coluna_).AsString() : std::string();
  return texto_.c_str();
}

void DBGridHost::GotoSelected(std::int32_t indice) {
  pedidos_.Dataset().SetRecNo(selecionadas.at(static_cast<std::size_t>(indice)));
}

}  // namespace zumar::host
