#include "host/certificate/CamposFormulario.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <stdexcept>

#include "host/certificate/HostForms.h"
#include "platform/base/Convert.h"
#include "platform/base/Strings.h"

namespace zumar::host {
namespace {

enum class Tipo { Texto, Marca, Data, Hora, Numero, Documento, Inteiro, Vias };

// The copies a document is printed in: its two-digit number on the page.
constexpr int kMaximoVias = 99;

// What a value of a field's kind holds once checked: the text as typed and,
// for the other kinds, its number (a date or a time as a day count).
struct Valor {
  std::string texto;
  double numero = 0;
};

template <class Form>
struct Campo {
  const char* nome;
  Tipo tipo;
  void (*define)(Form& form, const Valor& valor);
};

using Certificado = CertificadoInspecaoHost;
using Avulsa = CertificadoInspecaoAvulsaHost;

// A text field: the edit or memo member of the form takes the value as typed.
template <auto Membro, class Form>
void DefineTexto(Form& form, const Valor& valor) {
  (form.*Membro).SetText(valor.texto.c_str());
}

constexpr std::array<Campo<Certificado>, 24> kCamposCertificado{{
    {"Memo1", Tipo::Texto, &DefineTexto<&Certificado::observacoes, Certificado>},
    {"edObsGeral", Tipo::Texto, &DefineTexto<&Certificado::obs_geral, Certificado>},
    {"edSerie", Tipo::Texto, &DefineTexto<&Certificado::serie, Certificado>},
    {"edGrau1", Tipo::Texto, &DefineTexto<&Certificado::grau1, Certificado>},
    {"edGrau2", Tipo::Texto, &DefineTexto<&Certificado::grau2, Certificado>},
    {"edit_notas", Tipo::Texto, &DefineTexto<&Certificado::notas, Certificado>},
    {"edit_consignatario", Tipo::Texto, &DefineTexto<&Certificado::consignatario, Certificado>},
    {"edit_destino", Tipo::Texto, &DefineTexto<&Certificado::destino, Certificado>},
    {"edit_remetente", Tipo::Texto, &DefineTexto<&Certificado::remetente, Certificado>},
    {"edit_embarcador", Tipo::Texto, &DefineTexto<&Certificado::embarcador, Certificado>},
    {"edtPontoEmbarque", Tipo::Texto, &DefineTexto<&Certificado::ponto_embarque, Certificado>},
    {"edtMarca", Tipo::Texto, &DefineTexto<&Certificado::marca, Certificado>},
    {"edtEstabelecimentoOrigem", Tipo::Texto,
     &DefineTexto<&Certificado::estabelecimento_origem, Certificado>},
    {"edtRemetente", Tipo::Texto, &DefineTexto<&Certificado::remetente_transf, Certificado>},
    {"edtEmbarcador", Tipo::Texto, &DefineTexto<&Certificado::embarcador_transf, Certificado>},
    {"EdtSIF", Tipo::Texto, &DefineTexto<&Certificado::sif_edit, Certificado>},
    {"edit_data_emissao", Tipo::Data,
     [](Certificado& f, const Valor& v) { f.data_emissao.data = v.numero; }},
    {"AdrockDateTimeEdit3", Tipo::Hora,
     [](Certificado& f, const Valor& v) { f.hora_lacre.hora = v.numero; }},
    {"edVias", Tipo::Vias, [](Certificado& f, const Valor& v) { f.vias.SetValue(v.numero); }},
    {"CheckBox1", Tipo::Marca,
     [](Certificado& f, const Valor& v) { f.imprime_validade.marcado = v.numero != 0; }},
    {"CheckBox2", Tipo::Marca,
     [](Certificado& f, const Valor& v) { f.desdobramento.marcado = v.numero != 0; }},
    {"AdrockRadioGroup1", Tipo::Documento,
     [](Certificado& f, const Valor& v) { f.documentos.indice = static_cast<int>(v.numero); }},
    {"DeslocamentoColuna", Tipo::Inteiro,
     [](Certificado& f, const Valor& v) { f.DeslocamentoColuna = static_cast<int>(v.numero); }},
    {"LayoutDozeLinhas", Tipo::Inteiro,
     [](Certificado& f, const Valor& v) { f.LayoutDozeLinhas = static_cast<int>(v.numero); }},
}};

constexpr std::array<Campo<Avulsa>, 15> kCamposAvulsa{{
    {"Memo1", Tipo::Texto, &DefineTexto<&Avulsa::observacao, Avulsa>},
    {"Edit2", Tipo::Texto, &DefineTexto<&Avulsa::consignatario, Avulsa>},
    {"Edit3", Tipo::Texto, &DefineTexto<&Avulsa::meio_transporte, Avulsa>},
    {"Edit4", Tipo::Texto, &DefineTexto<&Avulsa::destino, Avulsa>},
    {"Edit5", Tipo::Texto, &DefineTexto<&Avulsa::hora_lacre, Avulsa>},
    {"Edit6", Tipo::Texto, &DefineTexto<&Avulsa::numero_lacre, Avulsa>},
    {"Edit7", Tipo::Vias, &DefineTexto<&Avulsa::vias, Avulsa>},
    {"Edit8", Tipo::Texto, &DefineTexto<&Avulsa::nota_fiscal, Avulsa>},
    {"Edit9", Tipo::Texto, &DefineTexto<&Avulsa::serie, Avulsa>},
    {"Edit10", Tipo::Texto, &DefineTexto<&Avulsa::grau1, Avulsa>},
    {"Edit11", Tipo::Texto, &DefineTexto<&Avulsa::grau2, Avulsa>},
    {"Edit12", Tipo::Texto, &DefineTexto<&Avulsa::ponto_embarque, Avulsa>},
    {"Edit13", Tipo::Texto, &DefineTexto<&Avulsa::remetente, Avulsa>},
    {"Edit14", Tipo::Texto, &DefineTexto<&Avulsa::estabelecimento_origem, Avulsa>},
    {"Edit15", Tipo::Texto, &DefineTexto<&Avulsa::embarcador, Avulsa>},
}};

// "hh:mm" or "hh:mm:ss" as a fraction of a day.
std::optional<double> LeHora(std::string_view texto) {
  int partes[3] = {0, 0, 0};
  int quantas = 0;
  for (std::size_t inicio = 0;;) {
    const auto fim = std::min(texto.find(':', inicio), texto.size());
    const auto parte = texto.substr(inicio, fim - inicio);
    if (quantas == 3 || parte.empty() || parte.size() > 2) return std::nullopt;
    const auto [resto, erro] =
        std::from_chars(parte.data(), parte.data() + parte.size(), partes[quantas]);
    if (erro != std::errc() || resto != parte.data() + parte.size()) return std::nullopt;
    ++quantas;
    if (fim == texto.size()) break;
    inicio = fim + 1;
  }
  if (quantas < 2 || partes[0] > 23 || partes[1] > 59 || partes[2] > 59) return std::nullopt;
  return (partes[0] * 3600.0 + partes[1] * 60.0 + partes[2]) / 86400.0;
}

// The value checked against the kind; nothing when it does not fit.
std::optional<Valor> LeValor(Tipo tipo, std::string_view texto) {
  Valor valor{std::string(texto), 0};
  switch (tipo) {
    case Tipo::Texto:
      return valor;
    case Tipo::Marca:
      if (texto != "0" && texto != "1") return std::nullopt;
      valor.numero = texto == "1" ? 1 : 0;
      return valor;
    case Tipo::Data: {
      if (texto.empty()) return valor;
      TDateTime data;
      if (!TryStrToDate(texto, data)) return std::nullopt;
      valor.numero = data.value;
      return valor;
    }
    case Tipo::Hora: {
      if (texto.empty()) return valor;
      const auto hora = LeHora(texto);
      if (!hora) return std::nullopt;
      valor.numero = *hora;
      return valor;
    }
    case Tipo::Numero:
      if (!TryStrToFloat(texto, valor.numero)) return std::nullopt;
      return valor;
    case Tipo::Documento:
    case Tipo::Inteiro:
    case Tipo::Vias: {
      int inteiro = 0;
      if (!TryStrToInt(texto, inteiro)) return std::nullopt;
      if (tipo == Tipo::Documento && (inteiro < 0 || inteiro > 2)) return std::nullopt;
      if (tipo == Tipo::Vias && (inteiro < 1 || inteiro > kMaximoVias)) return std::nullopt;
      valor.numero = inteiro;
      return valor;
    }
  }
  return std::nullopt;
}

const char* DescricaoTipo(Tipo tipo) {
  switch (tipo) {
    case Tipo::Texto:
      return "um texto";
    case Tipo::Marca:
      return "0 ou 1";
    case Tipo::Data:
      return "uma data dd/mm/aaaa";
    case Tipo::Hora:
      return "uma hora hh:mm ou hh:mm:ss";
    case Tipo::Numero:
      return "um número";
    case Tipo::Documento:
      return "0, 1 ou 2";
    case Tipo::Inteiro:
      return "um número inteiro";
    case Tipo::Vias:
      return "um número de vias de 1 a 99";
  }
  return "";
}

template <class Form, std::size_t N>
CampoDefinido Le(const std::array<Campo<Form>, N>& campos, std::string_view definicao) {
  const auto igual = definicao.find('=');
  if (igual == std::string_view::npos || igual == 0) {
    throw std::invalid_argument("--set espera NOME=VALOR: \"" + std::string(definicao) + "\"");
  }
  const auto nome = UpperCase(definicao.substr(0, igual));
  const auto texto = definicao.substr(igual + 1);
  for (std::size_t i = 0; i < N; ++i) {
    if (UpperCase(campos[i].nome) != nome) continue;
    if (!LeValor(campos[i].tipo, texto)) {
      throw std::invalid_argument("valor inválido para " + std::string(campos[i].nome) + ": \"" +
                                  std::string(texto) + "\" (espera " +
                                  DescricaoTipo(campos[i].tipo) + ")");
    }
    return {static_cast<int>(i), std::string(texto)};
  }
  std::string nomes;
  for (const auto& campo : campos) nomes += (nomes.empty() ? "" : ", ") + std::string(campo.nome);
  throw std::invalid_argument("o formulário não tem o campo \"" +
                              std::string(definicao.substr(0, igual)) + "\" (campos: " + nomes +
                              ")");
}

template <class Form, std::size_t N>
std::vector<std::string> Nomes(const std::array<Campo<Form>, N>& campos) {
  std::vector<std::string> nomes;
  for (const auto& campo : campos) nomes.emplace_back(campo.nome);
  return nomes;
}

template <class Form, std::size_t N>
void Aplica(const std::array<Campo<Form>, N>& campos, Form& form,
            const std::vector<CampoDefinido>& definidos) {
  for (const auto& definido : definidos) {
    const auto& campo = campos.at(static_cast<std::size_t>(definido.campo));
    campo.define(form, *LeValor(campo.tipo, definido.valor));
  }
}

}  // namespace

CampoDefinido LeCampo(std::string_view definicao, bool avulsa) {
  return avulsa ? Le(kCamposAvulsa, definicao) : Le(kCamposCertificado, definicao);
}

std::vector<std::string> NomesCampos(bool avulsa) {
  return avulsa ? Nomes(kCamposAvulsa) : Nomes(kCamposCertificado);
}

void AplicaCampos(CertificadoInspecaoHost& form, const std::vector<CampoDefinido>& campos) {
  Aplica(kCamposCertificado, form, campos);
}

void AplicaCampos(CertificadoInspecaoAvulsaHost& form, const std::vector<CampoDefinido>& campos) {
  Aplica(kCamposAvulsa, form, campos);
}

}  // namespace zumar::host
