// The bar-code field grid of the collection-title tabs: the fields of the
// record's bar-code type for the tab's layout kind with the record's values,
// the copy of corrected values back into the record, and the decoding of the
// bank's bar-code edit by the same layout.
#include <string>
#include <vector>

#include "finance/modalities/AbasCobranca.h"
#include "finance/modalities/CamposCodigoBarras.h"
#include "finance/modalities/CodigoBoleto.h"
#include "finance/modalities/LayoutBoleto.h"
#include "finance/modalities/Recusa.h"
#include "finance/modalities/RegistroModalidade.h"
#include "finance/modalities/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Strings.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdCtrls.h"

namespace zumar {
namespace {

using F = TF_Titulo_Pagar_Detalhe_Modalidade;

constexpr const char* kSqlCamposGrade =
    "Select /*PRG #6018 */ Distinct C.DESCRICAO, C.NOME_CAMPO "
    "  From zumar_fin.V_Config_Boleto C "
    " Where NVL(C.Id_Tipo_CodBar,0) = :Id_Tipo_CodBar "
    "   and C.Tipo                  = :Tipo ";
constexpr const char* kSqlLayout =
    "Select /*PRG #6018 */ C.* "
    "  From zumar_fin.V_Config_Boleto C "
    " Where C.Id_Tipo_CodBar = :Id_Tipo_CodBar "
    "   and Tipo             = :Tipo "
    " Order By Ordem";

// The placeholders of the row template, each with its quotes.
constexpr const char* kMarcadores[] = {"'/*DESCRICAO_CAMPO*/'", "'/*VALOR_CAMPO*/'",
                                       "'/*NOME_CAMPO*/'"};
constexpr const char* kParametros[] = {"DESCRICAO_CAMPO", "VALOR_CAMPO", "NOME_CAMPO"};

bool Editando(const TDataSet* linha) {
  return linha != nullptr && (linha->State() == dsEdit || linha->State() == dsInsert);
}

// The tab of the record's paying bank, or nullptr.
const modalidades::AbaCobranca* AbaDoRegistro(const F& f) {
  if (f.MainTable == nullptr || !f.MainTable->Active()) return nullptr;
  const int banco = f.MainTable->FieldByName("CODIGO_BANCO_MODALIDADE").AsInteger();
  return modalidades::AbaCobrancaDoBanco(banco, f.leiaute_pagfor);
}

void AbreLayout(TQuery& q, const char* sql, const TField& tipo, int tipoLayout) {
  q.SQL.SetText(sql);
  q.ParamByName("Id_Tipo_CodBar").SetAsFloat(tipo.AsFloat());
  q.ParamByName("Tipo").SetAsInteger(tipoLayout);
  q.Open();
}

// The grid's current row into the record; names outside the bar-code
// columns are never written.
void CopiaLinha(TQuery& grade, CamposRegistro& registro) {
  const std::string nome = Trim(grade.FieldByName("NOME_CAMPO").AsString());
  if (nome.empty() || !CampoCodigoBarrasPermitido(nome)) return;
  registro.Define(UpperCase(nome), Variant(grade.FieldByName("VALOR_CAMPO").AsString()));
}

// The layout kind a text of the tab is read by: the group's, except that a
// typed line whose type has no typed-line fields is read as the bar code it
// stands for, by the bar-code fields.
int TipoLayoutDoTipo(const TField& tipo, int escolhido) {
  if (escolhido != 1) return escolhido;
  TQuery campos(kDataBase);
  AbreLayout(campos, kSqlCamposGrade, tipo, 1);
  return campos.IsEmpty() ? 0 : 1;
}

int TipoLayoutLido(const F& f, const modalidades::AbaCobranca& aba, const TField& tipo) {
  return TipoLayoutDoTipo(tipo, f.Find<TRadioGroup>(aba.tipoLayout)->ItemIndex());
}

}  // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::LigaGradeBoleto() {
  Q_Grid->CachedUpdates = true;
  Q_Grid->UpdateObject = Upd_Grid;
  // The rows are the layout's fields: none is added in the grid.
  Q_Grid->BeforeInsert = [](TDataSet&) { Abort(); };
  Q_Grid->BeforeScroll = [this](TDataSet&) { SetaValorCampoBoleto(false); };
  Q_Grid->AfterScroll = [this](TDataSet&) { SetaValorCampoBoleto(false); };
  for (const modalidades::AbaCobranca& aba : modalidades::AbasCobranca()) {
    auto* grade = Find<TDBCtrlGrid>(aba.grade);
    grade->SetDataSource(DS_Grid);
    grade->RowCount = 5;
    auto* valor = Find<TDBEdit>(aba.valorGrade);
    valor->SetDataSource(DS_Grid);
    valor->SetDataField("VALOR_CAMPO");
    valor->OnExit = [this](TObject*) { SetaValorCampoBoleto(false); };
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaGridBoleto() {
  const modalidades::AbaCobranca* aba = AbaDoRegistro(*this);
  if (aba == nullptr) return;
  const TField& tipo = MainTable->FieldByName("ID_TIPO_CODBAR");
  if (tipo.IsNull()) return;
  TQuery campos(kDataBase);
  AbreLayout(campos, kSqlCamposGrade, tipo, TipoLayoutLido(*this, *aba, tipo));
  Q_Grid->Close();

  RegistroModalidade registro(*MainTable);
  std::string sql;
  std::vector<std::string> valores;
  for (campos.First(); !campos.Eof(); campos.Next()) {
    const std::string nome = UpperCase(Trim(campos.FieldByName("NOME_CAMPO").AsString()));
    if (!CampoCodigoBarrasPermitido(nome)) continue;
    const std::string sufixo = std::to_string(valores.size() / 3 + 1);
    std::string linha = SQL_Boleto;
    for (int i = 0; i < 3; ++i)
      linha = SubstituiTexto(linha, kMarcadores[i], std::string(":") + kParametros[i] + sufixo);
    if (!Trim(sql).empty()) sql += "\n UNION ALL \n";
    sql += linha;
    valores.push_back(campos.FieldByName("DESCRICAO").AsString());
    valores.push_back(TextoCampoGrid(registro.Valor(nome), registro.Numerico(nome)));
    valores.push_back(nome);
  }
  if (valores.empty()) return;
  Q_Grid->SQL.SetText(sql);
  for (std::size_t i = 0; i < valores.size(); ++i)
    Q_Grid->ParamByName(kParametros[i % 3] + std::to_string(i / 3 + 1)).SetAsString(valores[i]);
  Q_Grid->Open();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SetaValorCampoBoleto(bool todosCampos) {
  if (!Editando(MainTable) || !Q_Grid->Active() || Q_Grid->IsEmpty()) return;
  RegistroModalidade registro(*MainTable);
  if (!todosCampos) {
    CopiaLinha(*Q_Grid, registro);
    return;
  }
  const TBookmark atual = Q_Grid->GetBookmark();
  for (Q_Grid->First(); !Q_Grid->Eof(); Q_Grid->Next()) CopiaLinha(*Q_Grid, registro);
  Q_Grid->GotoBookmark(atual);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SetarCodBarraBoleto() {
  const modalidades::AbaCobranca* aba = AbaDoRegistro(*this);
  if (aba == nullptr) return;
  std::string texto = SemSeparadores(Find<TCustomEdit>(aba->codigo)->Text());
  if (texto.empty() || texto == "!") return;
  const TField& tipo = MainTable->FieldByName("ID_TIPO_CODBAR");
  const int escolhido = Find<TRadioGroup>(aba->tipoLayout)->ItemIndex();
  // Nothing can be read without a type: the person is told, not left with a
  // row that pays a slip nobody read.
  if (tipo.IsNull()) {
    Recusa(*this, Mensagem{"Atenção! Informe o Tipo CodBar do banco do título para ler o Código "
                           "de Barras. Por favor verifique.",
                           Icone::Erro, "", std::string(aba->tipoCodBar)});
  }
  const int tipoLayout = TipoLayoutDoTipo(tipo, escolhido);
  const bool convertida = escolhido == 1 && tipoLayout == 0;
  if (convertida) texto = ConverteLinhaDigitavel(texto);
  Verificacao recusa;
  bool lido = false;
  try {
    TQuery layout(kDataBase);
    AbreLayout(layout, kSqlLayout, tipo, tipoLayout);
    std::vector<CampoLayout> campos;
    for (layout.First(); !layout.Eof(); layout.Next()) {
      campos.push_back(CampoLayout{layout.FieldByName("ORDEM").AsInteger(),
                                   Trim(layout.FieldByName("NOME_CAMPO").AsString()),
                                   layout.FieldByName("DESCRICAO").AsString(),
                                   layout.FieldByName("POSICAO").AsInteger(),
                                   layout.FieldByName("TAMANHO").AsInteger()});
    }
    lido = !campos.empty();
    RegistroModalidade registro(*MainTable);
    recusa = zumar::SetarCodBarraBoleto(texto, std::move(campos), registro);
  } catch (...) {
    // The grid shows what the decoding got to before the error.
    MontaGridBoleto();
    throw;
  }
  if (!recusa && !lido) {
    recusa = Mensagem{
        "Atenção! O Tipo CodBar do título não tem campos parametrizados: nada foi "
        "lido do Código de Barras. Verifique o tipo no cadastro do banco.",
        Icone::Erro, "", std::string(aba->tipoCodBar)};
  }
  if (!recusa) {
    // The row carries the bar code it pays, whichever form was typed.
    const std::string codigo =
        escolhido == 1 && !convertida ? ConverteLinhaDigitavel(texto) : texto;
    if (Editando(MainTable)) MainTable->FieldByName("CODIGO_BARRA_BOLETO").SetAsString(codigo);
    codigo_lido = SemSeparadores(Find<TCustomEdit>(aba->codigo)->Text());
  }
  if (recusa) Avisa(*this, *recusa);
  MontaGridBoleto();
  if (recusa) Abort();
}

}  // namespace zumar
