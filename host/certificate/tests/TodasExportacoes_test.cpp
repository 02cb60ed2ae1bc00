// Every print export on the demo's orders 901 to 925 (each on a truck of its
// own, one product line each) and on the plant settings that move texts
// around: the billing method "METODO_C", the fixed-brand certificate data
// block, the transfer split and the values a user types over the report's.
// Each document is printed once and every page is then checked as the
// inspector reads it: no word of the PDF drawn over another.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "erp/Fixture.h"
#include "host/certificate/CamposFormulario.h"
#include "host/certificate/HostForms.h"
#include "host/certificate/PrintCommand.h"
#include "host/certificate/TextReport.h"
#include "platform/db/TDatabase.h"
#include "platform/ui/ScriptedUser.h"
#include "printing/common/PassosImpressao.h"
#include "shell/certpatch/RotinasImpressao.h"

namespace zumar::host {
namespace {

std::vector<std::int64_t> Pedidos(int primeiro, int ultimo) {
  std::vector<std::int64_t> pedidos;
  for (int pedido = primeiro; pedido <= ultimo; ++pedido) pedidos.push_back(pedido);
  return pedidos;
}

bool Guia(std::string_view exportacao) {
  return exportacao.find("guia") != std::string_view::npos ||
         exportacao.find("Guia") != std::string_view::npos;
}

struct Ajuste {
  const char* name;
  bool metodo_c = false;
  bool dados_certificado = false;          // IMPRIME_DADOS_CERTIFICADO 1, SOMA_FRETE_NOTA 0
  std::vector<std::string> campos;         // typed on the certificate form
  std::vector<std::string> campos_avulsa;  // typed on the stand-alone form
};

const std::vector<std::string> kDesdobramento{
    "CheckBox2=1",
    "edtEstabelecimentoOrigem=FRIGORIFICO ZUMAR - FILIAL TRANSBORDO",
    "edtPontoEmbarque=PORTO ALEGRE-RS",
    "edtMarca=MARCA TRANSBORDO",
    "edtRemetente=FRIGORIFICO ZUMAR TRANSBORDO LTDA",
    "edtEmbarcador=TRANSPORTADORA TRANSBORDO LTDA",
};

const std::vector<std::string> kDigitados{
    "AdrockDateTimeEdit3=14:35",
    "edit_notas=12345 a 12399",
    "edit_consignatario=SUPERMERCADO CONSIGNATARIO DIGITADO LTDA",
    "edit_destino=CAMPO GRANDE-MS",
    "edit_remetente=REMETENTE DIGITADO S.A.",
    "edit_embarcador=EMBARCADOR DIGITADO S.A.",
    "EdtSIF=9999",
    "edit_data_emissao=03/12/2026",
    "edGrau1=-18",
    "edObsGeral=OBSERVACAO GERAL DIGITADA",
    "Memo1=OBSERVACAO DO CORPO DIGITADA PELO USUARIO",
};

const std::vector<std::string> kAvulsaDigitada{
    "Edit2=SUPERMERCADO CONSIGNATARIO DIGITADO LTDA",
    "Edit3=PLACA: ABC1234",
    "Edit4=CAMPO GRANDE-MS",
    "Edit5=14:35:00",
    "Edit6=LACRE-DIGITADO",
    "Edit8=12345",
    "Edit12=PORTO ALEGRE-RS",
    "Edit13=REMETENTE DIGITADO S.A.",
    "Edit14=S.I.F. 9999",
    "Edit15=EMBARCADOR DIGITADO S.A.",
    "Memo1=OBSERVACAO DIGITADA PELO USUARIO",
};

std::vector<Ajuste> Ajustes() {
  std::vector<std::string> tudo = kDesdobramento;
  tudo.insert(tudo.end(), kDigitados.begin(), kDigitados.end());
  return {
      {"plain"},
      {"METODO_C", true},
      {"fixed brand", false, true},
      {"fixed brand and METODO_C", true, true},
      {"transfer split", false, false, kDesdobramento},
      {"transfer split, typed values, METODO_C", true, false, tudo, kAvulsaDigitada},
      {"transfer split, typed values, fixed brand", false, true, tudo, kAvulsaDigitada},
  };
}

// The demo database set as `ajuste` says, for every export's print: what a
// print writes (the document stamped on the lots) is nothing the next reads.
void Ajusta(erp::Fixture& fixture, const Ajuste& ajuste) {
  if (ajuste.metodo_c) {
    fixture.Exec("UPDATE ZUMAR__CONFIG_ZUMAR SET CALCULO_FATURAMENTO = 'METODO_C'");
  }
  if (ajuste.dados_certificado) {
    fixture.Exec(
        "UPDATE ZUMAR_VEN__PARAMETRO_CERTIFICADO SET IMPRIME_DADOS_CERTIFICADO = 1, "
        "SOMA_FRETE_NOTA = 0");
  }
}

// Prints one export with the fields `ajuste` types and returns its report.
TextReport Imprime(const certpatch::RotinaImpressao& rotina, const Ajuste& ajuste,
                   const std::vector<std::int64_t>& pedidos) {
  EscolhaImpressao escolha;
  escolha.pedidos = pedidos;
  escolha.documento = Guia(rotina.exportacao) ? 0 : 1;
  escolha.numero_certificado = 31;
  if (rotina.avulsa != nullptr) {
    CertificadoInspecaoAvulsaHost form("Host_Base");
    PreparaCertificadoAvulso(form, escolha);
    std::vector<CampoDefinido> campos;
    for (const auto& c : ajuste.campos_avulsa) campos.push_back(LeCampo(c, true));
    AplicaCampos(form, campos);
    TF_CertificadoInspecaoAvulsa* variavel = &form;
    rotina.avulsa(variavel);
    return form.relatorio;
  }
  CertificadoInspecaoHost form("Host_Base");
  PreparaCertificado(form, escolha);
  std::vector<CampoDefinido> campos;
  for (const auto& c : ajuste.campos) campos.push_back(LeCampo(c, false));
  AplicaCampos(form, campos);
  TF_CertificadoInspecao* variavel = &form;
  rotina.certificado(variavel);
  return form.relatorio;
}

// Words of a page whose letters meet on the sheet, as "line n: a | b".
std::vector<std::string> Sobreposicoes(const TextReport& relatorio, int pagina) {
  const auto palavras = PalavrasPagina(relatorio, pagina);
  constexpr double kFolga = 0.01;  // points: letters that only touch do not meet
  std::vector<std::string> sobrepostas;
  for (std::size_t i = 0; i < palavras.size(); ++i) {
    for (std::size_t j = i + 1; j < palavras.size(); ++j) {
      const auto& a = palavras[i];
      const auto& b = palavras[j];
      if (a.linha == b.linha && a.esquerda < b.direita - kFolga &&
          b.esquerda < a.direita - kFolga) {
        sobrepostas.push_back("line " + std::to_string(a.linha) + ": " + a.texto + " | " + b.texto);
      }
    }
  }
  return sobrepostas;
}

TEST(TodasExportacoes, NoWordIsPrintedOverAnotherOnAnyPage) {
  const auto pedidos = Pedidos(901, 925);
  for (const auto& ajuste : Ajustes()) {
    erp::Fixture fixture(erp::Fixture::Data::Demo);
    Ajusta(fixture, ajuste);
    TDatabase host("Host_Base");
    TDatabase biblioteca("Data_Base");
    host.SetHandle(fixture.db());
    biblioteca.SetHandle(fixture.db());
    ScriptedUser usuario;
    for (const auto& rotina : certpatch::RotinasImpressao()) {
      SCOPED_TRACE(std::string(rotina.exportacao) + ", " + ajuste.name);
      const auto relatorio = Imprime(rotina, ajuste, pedidos);
      ASSERT_GT(relatorio.Paginas(), 0);
      for (int p = 1; p <= relatorio.Paginas(); ++p) {
        const auto sobrepostas = Sobreposicoes(relatorio, p);
        EXPECT_TRUE(sobrepostas.empty()) << "page " << p << ":\n"
                                         << [&] {
                                              std::string texto;
                                              for (const auto& s : sobrepostas) texto += s + "\n";
                                              return texto;
                                            }();
      }
    }
  }
}

}  // namespace
}  // namespace zumar::host
