#include "host/certificate/CamposFormulario.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/certificate/HostForms.h"
#include "platform/base/Strings.h"
#include "platform/base/TDateTime.h"

namespace zumar::host {
namespace {

std::string Le(const forms::TEdit& edit) {
  return edit.Text();
}

// Each field the user may type, by the form's name, lands on the component
// the routines read.
TEST(CamposFormulario, EveryFieldLandsOnItsComponent) {
  struct Caso {
    const char* name;
    const char* definicao;
    std::string (*lido)(CertificadoInspecaoHost& form);
    std::string esperado;
  };
  const Caso casos[] = {
      {"memo", "Memo1=CARGA CONFERIDA", [](auto& f) { return std::string(f.Memo1->Text()); },
       "CARGA CONFERIDA"},
      {"general observation", "edObsGeral=OBS GERAL", [](auto& f) { return Le(*f.edObsGeral); },
       "OBS GERAL"},
      {"name ignores case", "EDIT_CONSIGNATARIO=FULANO",
       [](auto& f) { return Le(*f.edit_consignatario); }, "FULANO"},
      {"value keeps its equals sign", "edit_destino=A=B",
       [](auto& f) { return Le(*f.edit_destino); }, "A=B"},
      {"transfer edit", "edtMarca=MARCA X", [](auto& f) { return Le(*f.edtMarca); }, "MARCA X"},
      {"inspection edit", "EdtSIF=999", [](auto& f) { return Le(*f.EdtSIF); }, "999"},
      {"transfer split", "CheckBox2=1",
       [](auto& f) { return std::string(f.CheckBox2->Checked() ? "1" : "0"); }, "1"},
      {"seal time", "AdrockDateTimeEdit3=10:30",
       [](auto& f) {
         return std::to_string(static_cast<int>(f.AdrockDateTimeEdit3->Time() * 1440));
       },
       "630"},
      {"seal time with seconds", "AdrockDateTimeEdit3=00:00:36",
       [](auto& f) {
         return std::to_string(static_cast<int>(f.AdrockDateTimeEdit3->Time() * 86400));
       },
       "36"},
      {"copies", "edVias=2", [](auto& f) { return std::string(f.edVias->Text()); }, "2"},
      {"issue date", "edit_data_emissao=05/12/2026",
       [](auto& f) { return std::to_string(static_cast<int>(f.edit_data_emissao->Date())); },
       std::to_string(static_cast<int>(EncodeDate(2026, 12, 5).value))},
      {"empty date", "edit_data_emissao=",
       [](auto& f) { return std::to_string(f.edit_data_emissao->Date()); }, std::to_string(0.0)},
      {"document type", "AdrockRadioGroup1=0",
       [](auto& f) { return std::to_string(f.AdrockRadioGroup1->ItemIndex()); }, "0"},
      {"column shift", "DeslocamentoColuna=-3",
       [](auto& f) { return std::to_string(f.DeslocamentoColuna); }, "-3"},
      {"twelve lines", "LayoutDozeLinhas=1",
       [](auto& f) { return std::to_string(f.LayoutDozeLinhas); }, "1"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    CertificadoInspecaoHost form("Host_Base");
    AplicaCampos(form, {LeCampo(c.definicao, false)});
    EXPECT_EQ(c.lido(form), c.esperado);
  }
}

TEST(CamposFormulario, StandAloneFormTakesItsOwnFields) {
  CertificadoInspecaoAvulsaHost form("Host_Base");
  AplicaCampos(form, {LeCampo("Edit2=CLIENTE", true), LeCampo("Memo1=OBS", true)});
  EXPECT_STREQ(form.Edit2->Text(), "CLIENTE");
  EXPECT_STREQ(form.Memo1->Text(), "OBS");
  EXPECT_THROW(LeCampo("CheckBox2=1", true), std::invalid_argument);
}

TEST(CamposFormulario, NamesAreUniqueIgnoringCase) {
  for (const bool avulsa : {false, true}) {
    SCOPED_TRACE(avulsa ? "stand-alone form" : "certificate form");
    std::set<std::string> vistos;
    for (const auto& nome : NomesCampos(avulsa)) {
      EXPECT_TRUE(vistos.insert(UpperCase(nome)).second) << nome;
    }
    EXPECT_FALSE(vistos.empty());
  }
}

TEST(CamposFormulario, RefusesWhatTheFormCannotTake) {
  struct Caso {
    const char* name;
    const char* definicao;
    const char* mensagem;
  };
  const Caso casos[] = {
      {"no equals sign", "Memo1", "--set espera NOME=VALOR"},
      {"no name", "=X", "--set espera NOME=VALOR"},
      {"unknown field", "Memo2=X", "o formulário não tem o campo \"Memo2\""},
      {"check box takes 0 or 1", "CheckBox2=sim", "valor inválido para CheckBox2"},
      {"date", "edit_data_emissao=31/02/2026", "valor inválido para edit_data_emissao"},
      {"time out of range", "AdrockDateTimeEdit3=24:00", "valor inválido para AdrockDateTimeEdit3"},
      {"time without minutes", "AdrockDateTimeEdit3=10", "valor inválido para AdrockDateTimeEdit3"},
      {"time with four parts", "AdrockDateTimeEdit3=1:2:3:4",
       "valor inválido para AdrockDateTimeEdit3"},
      {"copies", "edVias=três", "valor inválido para edVias"},
      {"negative copies", "edVias=-03", "valor inválido para edVias"},
      {"no copy", "edVias=0", "valor inválido para edVias"},
      {"part of a copy", "edVias=1,5", "valor inválido para edVias"},
      {"document type", "AdrockRadioGroup1=3", "valor inválido para AdrockRadioGroup1"},
      {"column shift", "DeslocamentoColuna=1,5", "valor inválido para DeslocamentoColuna"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    try {
      LeCampo(c.definicao, false);
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& erro) {
      EXPECT_NE(std::string(erro.what()).find(c.mensagem), std::string::npos) << erro.what();
    }
  }
}

}  // namespace
}  // namespace zumar::host
