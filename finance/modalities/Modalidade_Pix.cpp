// The PIX panels of Itaú, Bradesco ("CNAB 240"), Sofisa and Banrisul: the key
// type, the key checked while it is typed and when it is left, the account
// type and the purpose of the payment, all columns of the modality row.
#include <string>
#include <string_view>

#include "finance/modalities/ChavePix.h"
#include "finance/modalities/Recusa.h"
#include "finance/modalities/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/Strings.h"
#include "platform/db/TDataSet.h"
#include "platform/ui/CxEditors.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace zumar {
namespace {

using F = TF_Titulo_Pagar_Detalhe_Modalidade;

struct PainelPix {
  std::string_view tipoChave;   // key-type group (TIPO_CHAVE)
  std::string_view chave;       // key memo (CHAVE_PIX)
  std::string_view tipoConta;   // account-type group (TIPO_CONTA)
  std::string_view finalidade;  // purpose group (FINALIDADE_DOC), "" for none
  std::string_view qrcode;      // QR-code memo (PIX_QRCODE), "" for none
  int tipos;                    // key types offered
  bool esvaziaAoMudarTipo;      // Itaú starts a new key with each type
};

constexpr PainelPix kPaineis[] = {
    {"cxTipoChave", "memoChave", "rgTipoConta", "cxDBRG_itau_pix", "memoQRCode", 4, true},
    {"cxDBRG_tipo_chave_pix", "DBM_chave_pix", "cxDBRG_tipo_conta", "cxDBRG_tipo_do_pagamento",
     "DBM_pix_qrcode", 4, false},
    {"ckb_Sofisa_tipo_chave_pix", "edt_Sofisa_chave_pix", "cxDBRadioGroup34",
     "ckb_sofisa_tipo_do_pagamento", "edt_sofisa_pix_qrcode", 4, false},
    {"ckb_Banrisul_tipo_chave_pix", "edt_Banrisul_chave_pix", "ckb_Banrisul_tipo_conta_pix", "", "",
     5, false},
};

constexpr std::pair<std::string_view, std::string_view> kTiposConta[] = {
    {"Conta Corrente", "01"}, {"Conta Pagamento", "02"}, {"Conta Poupança", "03"}};

// The key memos are of two kinds: the data-aware memo and the editor's memo.
std::string TextoMemo(const TControl& memo) {
  if (auto* cx = dynamic_cast<const TcxCustomEdit*>(&memo)) return cx->EditingText();
  return dynamic_cast<const TCustomEdit&>(memo).Text();
}

void DefineMemo(TControl& memo, const std::string& texto) {
  if (auto* cx = dynamic_cast<TcxCustomEdit*>(&memo)) {
    cx->SetEditValue(Variant(texto));
  } else {
    auto& edit = dynamic_cast<TCustomEdit&>(memo);
    edit.SetText(texto);
    edit.SetSelStart(static_cast<int>(Utf8Length(texto)));
  }
}

void TamanhoMemo(TControl& memo, int tamanho) {
  if (auto* cx = dynamic_cast<TcxCustomEdit*>(&memo)) {
    cx->EditProperties().MaxLength = tamanho;
  } else {
    dynamic_cast<TCustomEdit&>(memo).SetMaxLength(tamanho);
  }
}

// The key type shown: the group's choice, else the row's TIPO_CHAVE (a type
// that came from the record or the supplier before the group was drawn).
int TipoChave(const F& f, const PainelPix& p) {
  const int indice = f.Find<TcxCustomRadioGroup>(p.tipoChave)->ItemIndex();
  if (indice >= 0 || f.MainTable == nullptr || !f.MainTable->Active()) return indice;
  const TField* tipo = f.MainTable->FindField("TIPO_CHAVE");
  const TipoChavePix* t = tipo != nullptr ? TipoChavePorCodigo(Trim(tipo->AsString())) : nullptr;
  return t != nullptr && t->indice < p.tipos ? t->indice : -1;
}

void TeclaNaChave(F& f, const PainelPix& p, TChar& tecla) {
  TControl& memo = *f.Find<TControl>(p.chave);
  const char c = tecla < 128 ? static_cast<char>(tecla) : '\x7f';
  const TeclaChavePix r = TeclaChave(TipoChave(f, p), TextoMemo(memo), c);
  if (r.texto != TextoMemo(memo)) DefineMemo(memo, r.texto);
  if (!r.aceita) tecla = 0;
}

void SaiChavePix(F& f, const PainelPix& p) {
  TControl& memo = *f.Find<TControl>(p.chave);
  std::string chave = TextoMemo(memo);
  if (const Verificacao recusa = VerificaSaidaChavePix(TipoChave(f, p), chave)) {
    Mensagem m = *recusa;
    m.foco = std::string(p.chave);
    Recusa(f, m);
  }
  if (chave == TextoMemo(memo)) return;
  DefineMemo(memo, chave);
  TDataSet* linha = f.MainTable;
  if (linha != nullptr && (linha->State() == dsEdit || linha->State() == dsInsert))
    linha->FieldByName("CHAVE_PIX").SetAsString(chave);
}

void MudaTipoChave(F& f, const PainelPix& p) {
  TControl& memo = *f.Find<TControl>(p.chave);
  TamanhoMemo(memo, TamanhoMaximoChavePix(TipoChave(f, p)));
  if (p.esvaziaAoMudarTipo) DefineMemo(memo, "");
}

// A choice reaches the row at once: the key's checks and the save read it
// from there.
template <class Editor>
void Liga(Editor* editor, std::string_view coluna) {
  editor->DataBinding.SetDataField(std::string(coluna));
  editor->Properties.ImmediatePost = true;
}

}  // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::DBM_chave_pixExit(TObject*) {
  SaiChavePix(*this, kPaineis[1]);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AjustaTamanhoChavesPix() {
  for (const PainelPix& p : kPaineis)
    TamanhoMemo(*Find<TControl>(p.chave), TamanhoMaximoChavePix(TipoChave(*this, p)));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ckb_Banrisul_tipo_chave_pixClick(TObject*) {
  const int tipo = ckb_Banrisul_tipo_chave_pix->ItemIndex();
  // The account itself is the key only for "Dados Bancários".
  const bool conta = tipo == 4 || tipo < 0 || !ckb_Banrisul_tipo_chave_pix->Enabled();
  for (TDBEdit* e : {edtBanrisulBancoFornecedor, edtBanrisulAgenciaFornecedor,
                     edtBanrisulDigitoAgenciaFornecedor, edtBanrisulContaCorrenteFornecedor,
                     edtBanrisulDigitoContaCorrenteFornecedor})
    HabilitaCampo(*e, conta);
  btnBanrisulBancoFornecedor->SetEnabled(conta);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LigaPix() {
  for (const PainelPix& p : kPaineis) {
    auto* tipo = Find<TcxDBRadioGroup>(p.tipoChave);
    if (tipo->Properties.Items.empty()) {
      for (const TipoChavePix& t : kTiposChavePix) {
        if (t.indice >= p.tipos) break;
        tipo->Properties.Items.push_back({std::string(t.legenda), Variant(std::string(t.codigo))});
      }
      tipo->Properties.Columns = p.tipos;
    }
    Liga(tipo, "TIPO_CHAVE");
    tipo->Properties.OnChange = [this, &p](TObject*) { MudaTipoChave(*this, p); };
    if (auto* conta = Find<TcxDBRadioGroup>(p.tipoConta)) {
      for (auto [legenda, valor] : kTiposConta)
        conta->Properties.Items.push_back({std::string(legenda), Variant(std::string(valor))});
      Liga(conta, "TIPO_CONTA");
    } else if (auto* itau = Find<TDBRadioGroup>(p.tipoConta)) {
      for (auto [legenda, valor] : kTiposConta) {
        itau->Items().Add(std::string(legenda));
        itau->Values().Add(std::string(valor));
      }
      itau->SetDataField("TIPO_CONTA");
    }
    if (!p.finalidade.empty()) Liga(Find<TcxDBRadioGroup>(p.finalidade), "FINALIDADE_DOC");
    auto* chave = Find<TWinControl>(p.chave);
    TamanhoMemo(*chave, TamanhoMaximoChavePix(-1));
    chave->OnKeyPress = [this, &p](TObject*, TChar& k) { TeclaNaChave(*this, p, k); };
    chave->OnExit = [this, &p](TObject*) { SaiChavePix(*this, p); };
    if (auto* memo = dynamic_cast<TDBMemo*>(chave)) {
      memo->SetDataField("CHAVE_PIX");
    } else {
      Liga(dynamic_cast<TcxDBMemo*>(chave), "CHAVE_PIX");
    }
    if (auto* memo = Find<TDBMemo>(p.qrcode)) memo->SetDataField("PIX_QRCODE");
    if (auto* memo = Find<TcxDBMemo>(p.qrcode)) Liga(memo, "PIX_QRCODE");
  }
  ckb_Banrisul_tipo_chave_pix->OnClick = [this](TObject* s) {
    ckb_Banrisul_tipo_chave_pixClick(s);
  };
  // Only Bradesco's QR code is kept in upper case.
  DBM_pix_qrcode->OnExit = [this](TObject*) {
    const std::string texto = UpperCase(DBM_pix_qrcode->Text());
    if (texto != DBM_pix_qrcode->Text()) DBM_pix_qrcode->SetText(texto);
  };
}

}  // namespace zumar
