// Bar-code entry on the collection-title tabs: the checks made when the
// bar-code edit is left, the decoding on Enter, the clear buttons, and the
// bar-code type with its search, its default per bank and its description.
#include <string>

#include "finance/modalities/AbasCobranca.h"
#include "finance/modalities/CodigoBoleto.h"
#include "finance/modalities/GrupoTipoLayout.h"
#include "finance/modalities/Recusa.h"
#include "finance/modalities/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "framework/Pesquisa/U_PesquisaGlobal.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Strings.h"
#include "platform/db/TQuery.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ThemeIcons.h"

namespace zumar {
namespace {

using F = TF_Titulo_Pagar_Detalhe_Modalidade;
using modalidades::AbaCobranca;
using modalidades::AtendeF3;
using modalidades::CondicaoF3;

constexpr const char* kSqlTipoPadrao =
    "SELECT ID_TIPO_CODBAR FROM ZUMAR_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = :CODIGO_BANCO "
    "AND CODIGO_BARRA_PADRAO = 1";

bool Editando(const TDataSet* linha) {
  return linha != nullptr && (linha->State() == dsEdit || linha->State() == dsInsert);
}

void Foca(F& f, std::string_view nome) {
  auto* controle = f.Find<TWinControl>(nome);
  if (controle != nullptr && controle->CanFocus()) controle->SetFocus();
}

std::string Texto(const F& f, std::string_view edit) {
  return f.Find<TCustomEdit>(edit)->Text();
}

void SaiCodigoBarras(F& f, const AbaCobranca& aba) {
  TDataSet* linha = f.MainTable;
  if (linha == nullptr || !linha->Active()) return;
  EntradaCodigoBarras entrada;
  entrada.banco = aba.banco;
  entrada.leiaute_pagfor = aba.leiaute == "CNAB 240" ? "CNAB 240" : "";
  entrada.modalidade = linha->FieldByName("MODALIDADE_PAGAMENTO").AsString();
  entrada.tipo = f.Find<TRadioGroup>(aba.tipoLayout)->ItemIndex() == 1 ? TipoLayout::LinhaDigitavel
                                                                       : TipoLayout::CodigoBarra;
  // A line pasted as printed keeps only its digits, in the edit too.
  auto* edit = f.Find<TCustomEdit>(aba.codigo);
  entrada.texto = SemSeparadores(edit->Text());
  if (entrada.texto != edit->Text()) edit->SetText(entrada.texto);
  const RegraCodigoBarrasBanco* regra = RegraCodigoBarras(entrada.banco, entrada.leiaute_pagfor);
  if (regra != nullptr && !regra->edit_banco_fornecedor.empty())
    entrada.banco_fornecedor_texto = Texto(f, regra->edit_banco_fornecedor);
  const SaidaCodigoBarras saida = VerificaSaidaCodigoBarras(entrada);
  if (saida.mensagem) {
    // A refused code is no code read, even when Enter decoded it before.
    f.codigo_lido.clear();
    Recusa(f, *saida.mensagem);
  }
  if (saida.codigo_barra_boleto && Editando(linha))
    linha->FieldByName("CODIGO_BARRA_BOLETO").SetAsString(*saida.codigo_barra_boleto);
  if (saida.decodificar) f.SetarCodBarraBoleto();
}

void TeclaCodigoBarras(F& f, const AbaCobranca& aba, TKey tecla) {
  if (tecla != VK_RETURN) return;
  std::string texto = SemSeparadores(Texto(f, aba.codigo));
  // The Citibank edit is trimmed before it is looked at.
  if (aba.banco == 745) texto = Trim(texto);
  if (DeveDecodificar(texto)) f.SetarCodBarraBoleto();
}

void LimpaCodigoBarras(F& f, const AbaCobranca& aba) {
  f.Find<TCustomEdit>(aba.codigo)->Clear();
  Foca(f, aba.codigo);
}

[[noreturn]] void ExigeBancoFornecedor(F& f, const AbaCobranca& aba) {
  MessageBox(std::string(kInformeBancoFornecedor), ".:: Advertência ::.", MB_OK | MB_ICONWARNING);
  Foca(f, aba.bancoFornecedor);
  Abort();
}

bool SemBancoFornecedor(const TDataSet& linha) {
  return linha.FieldByName("CODIGO_BANCO_FORNECEDOR").AsString().empty();
}

// The bar-code type edit is left: its description, then the grid of its
// fields.
void SaiTipoCodBar(F& f, const AbaCobranca& aba) {
  TDataSet* linha = f.MainTable;
  if (linha == nullptr || !linha->Active()) return;
  if (SemBancoFornecedor(*linha)) ExigeBancoFornecedor(f, aba);
  auto* rotulo = f.Find<TLabel>(aba.rotuloTipo);
  try {
    const Variant descricao =
        BuscaCampo("Zumar_Fin.Tipo_CodBar", "descricao", "Id_Tipo_CodBar",
                   "Codigo_Banco = :Codigo_Banco", linha->FieldByName("ID_TIPO_CODBAR").Value(),
                   {{"Codigo_Banco", linha->FieldByName("CODIGO_BANCO_FORNECEDOR").Value()}});
    rotulo->SetCaption(descricao.IsNullOrEmpty() ? "" : descricao.AsString());
  } catch (const EAbort&) {
    throw;
  } catch (const Exception&) {
    // The older tabs keep the label's text and go on to the grid.
    if (aba.nova) throw;
  }
  f.MontaGridBoleto();
}

void PesquisaTipoCodBar(F& f, const AbaCobranca& aba) {
  Foca(f, aba.tipoCodBar);
  TDataSet* linha = f.MainTable;
  if (linha == nullptr || !linha->Active()) return;
  // Without the bank of the title there is no type to offer.
  if (SemBancoFornecedor(*linha)) {
    Foca(f, aba.bancoFornecedor);
    Abort();
  }
  TSQLLines& sql = F_PesquisaGlobal->Query.SQL;
  sql.Clear();
  sql.Add("SELECT /*PRG #6018 */ descricao \"Descrição\", id_tipo_codbar \"Código\"");
  sql.Add("  FROM Zumar_Fin.tipo_codbar");
  sql.Add(" WHERE Codigo_Banco = :Codigo_Banco");
  sql.Add("   AND descricao    like :wordsearch ");
  F_PesquisaGlobal->Valores = {
      {"Codigo_Banco", linha->FieldByName("CODIGO_BANCO_FORNECEDOR").Value()}};
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  const Variant escolha = F_PesquisaGlobal->Open();
  if (escolha.IsNull()) return;
  if (linha->State() == dsBrowse) linha->Edit();
  linha->FieldByName("ID_TIPO_CODBAR").SetAsFloat(escolha.AsFloat());
  SaiTipoCodBar(f, aba);
}

// The title's bank is left: its name and, for a bank other than the one last
// seen, its default bar-code type; a bank left again keeps the type the user
// chose.
void SaiBancoCobranca(F& f, const AbaCobranca& aba) {
  TDataSet* linha = f.MainTable;
  if (linha == nullptr || !linha->Active()) return;
  const TField& banco = linha->FieldByName("CODIGO_BANCO_FORNECEDOR");
  auto* rotulo = f.Find<TLabel>(aba.rotuloBanco);
  try {
    const Variant nome = BuscaCampo("ZUMAR_FIN.BANCO", "NOME", "CODIGO_BANCO", "", banco.Value());
    rotulo->SetCaption(nome.IsNullOrEmpty() ? "" : nome.AsString());
  } catch (const EAbort&) {
    throw;
  } catch (const Exception&) {
    if (aba.nova) throw;
  }
  if (aba.leiaute == "CNAB 240" && rotulo->Caption().empty() && !banco.AsString().empty()) {
    MessageDlg("Banco não encontrado. Verifique!", mtError, mbOK);
    Foca(f, aba.bancoFornecedor);
  }
  const bool outroBanco =
      !Trim(Texto(f, aba.bancoFornecedor)).empty() && banco.AsInteger() != f.NovoCodBanco;
  if (!outroBanco && !linha->FieldByName("ID_TIPO_CODBAR").AsString().empty()) {
    SaiTipoCodBar(f, aba);
    return;
  }
  const double padrao = f.BuscaTipoCodBarPadrao(banco.AsFloat());
  f.NovoCodBanco = banco.AsInteger();
  if (padrao > 0 && Editando(linha)) linha->FieldByName("ID_TIPO_CODBAR").SetAsFloat(padrao);
  SaiTipoCodBar(f, aba);
}

void PesquisaBancoCobranca(F& f, const AbaCobranca& aba) {
  Foca(f, aba.bancoFornecedor);
  TSQLLines& sql = F_PesquisaGlobal->Query.SQL;
  sql.Clear();
  sql.Add("SELECT /*PRG #6018 */ NOME \"Nome\", CODIGO_BANCO \"Código\"");
  sql.Add("  FROM ZUMAR_FIN.BANCO");
  sql.Add(" WHERE NOME like :wordsearch ");
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  const Variant escolha = F_PesquisaGlobal->Open();
  TDataSet* linha = f.MainTable;
  if (escolha.IsNull() || linha == nullptr || !linha->Active()) return;
  if (linha->State() == dsBrowse) linha->Edit();
  linha->FieldByName("CODIGO_BANCO_FORNECEDOR").SetAsFloat(escolha.AsFloat());
  SaiBancoCobranca(f, aba);
}

}  // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::VerificaCodigoLido() {
  if (MainTable == nullptr || !MainTable->Active()) return;
  const int banco = MainTable->FieldByName("CODIGO_BANCO_MODALIDADE").AsInteger();
  const RegraCodigoBarrasBanco* regra = RegraCodigoBarras(banco, leiaute_pagfor);
  const AbaCobranca* aba = modalidades::AbaCobrancaDoBanco(banco, leiaute_pagfor);
  if (regra == nullptr || aba == nullptr ||
      !ExigeCodigoBarras(*regra, MainTable->FieldByName("MODALIDADE_PAGAMENTO").AsString()))
    return;
  // What the edit shows is what the person means to pay: a code refused, or
  // typed and never read, must not leave with the row (nor an older one).
  const std::string texto = SemSeparadores(Texto(*this, aba->codigo));
  if (texto.empty() || texto == codigo_lido) return;
  Recusa(*this, Mensagem{"Atenção! O Código de Barras informado não foi lido. Tecle Enter no "
                         "Código de Barras para lê-lo ou corrija-o. Por favor verifique.",
                         Icone::Erro, "", std::string(aba->codigo)});
}

void TF_Titulo_Pagar_Detalhe_Modalidade::edBancoExit(TObject*) {
  SaiBancoCobranca(*this, *modalidades::AbaCobrancaDoBanco(237, ""));
}

double TF_Titulo_Pagar_Detalhe_Modalidade::BuscaTipoCodBarPadrao(double CodigoBanco) {
  TQuery q(kDataBase);
  q.SQL.SetText(kSqlTipoPadrao);
  q.ParamByName("CODIGO_BANCO").SetAsFloat(CodigoBanco);
  q.Open();
  return q.IsEmpty() ? 0.0 : q.FieldByName("ID_TIPO_CODBAR").AsFloat();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::rg_Linha_BarraClick(TObject*) {
  const int item = rg_Linha_Barra->ItemIndex();
  lb_Linha_Barra->SetCaption(item >= 0 ? rg_Linha_Barra->Items().Strings(item) : "");
  if (MainTable == nullptr || !MainTable->Active()) return;
  if (MainTable->FieldByName("CODIGO_BANCO_FORNECEDOR").IsNull()) {
    MontaGridBoleto();
  } else {
    edBancoExit(edBanco);
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LigaCodigoBarras() {
  for (const AbaCobranca& aba : modalidades::AbasCobranca()) {
    PreparaTipoLayout(*Find<TRadioGroup>(aba.tipoLayout));
    auto* codigo = Find<TCustomEdit>(aba.codigo);
    codigo->SetMaxLength(47);
    codigo->SetColor(clInfoBk);
    codigo->OnExit = [this, &aba](TObject*) { SaiCodigoBarras(*this, aba); };
    codigo->OnKeyDown = [this, &aba](TObject*, TKey& k, TShiftState) {
      TeclaCodigoBarras(*this, aba, k);
    };
    // The printed line's dots and blanks are no digits of the code: typed or
    // pasted, they take none of the 47 places.
    codigo->OnKeyPress = [](TObject*, TChar& k) {
      if (k == '.' || k == ' ' || k == '-') k = 0;
    };
    Find<TControl>(aba.limpa)->OnClick = [this, &aba](TObject*) { LimpaCodigoBarras(*this, aba); };
    SetButtonIcons(*this, {{aba.limpa, "edit-clear"}, {aba.pesquisaTipo, "edit-find"}});
    auto* tipo = Find<TDBEdit>(aba.tipoCodBar);
    tipo->SetDataField("ID_TIPO_CODBAR");
    tipo->OnExit = [this, &aba](TObject*) { SaiTipoCodBar(*this, aba); };
    if (aba.f3Tipo != CondicaoF3::Nunca) {
      tipo->OnKeyDown = [this, &aba](TObject*, TKey& k, TShiftState) {
        if (k == VK_F3 && AtendeF3(*this, aba.f3Tipo, aba.tipoCodBar, aba.pesquisaTipo))
          Find<TControl>(aba.pesquisaTipo)->Click();
      };
    }
    Find<TControl>(aba.pesquisaTipo)->OnClick = [this, &aba](TObject*) {
      PesquisaTipoCodBar(*this, aba);
    };
  }
  rg_Linha_Barra->OnClick = [this](TObject* s) { rg_Linha_BarraClick(s); };
  for (const AbaCobranca& aba : modalidades::AbasCobranca()) {
    auto* banco = Find<TDBEdit>(aba.bancoFornecedor);
    banco->SetDataField("CODIGO_BANCO_FORNECEDOR");
    banco->OnExit = [this, &aba](TObject*) { SaiBancoCobranca(*this, aba); };
    banco->OnKeyDown = [this, &aba](TObject*, TKey& k, TShiftState) {
      if (k == VK_F3 && AtendeF3(*this, aba.f3Banco, aba.bancoFornecedor, aba.pesquisaBanco))
        Find<TControl>(aba.pesquisaBanco)->Click();
    };
    Find<TControl>(aba.pesquisaBanco)->OnClick = [this, &aba](TObject*) {
      PesquisaBancoCobranca(*this, aba);
    };
    SetButtonIcons(*this, {{aba.pesquisaBanco, "edit-find"}});
  }
}

}  // namespace zumar
