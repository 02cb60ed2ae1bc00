// The receipts of layouts B, C, D, E and F: one receipt per paying company,
// payee and currency of the paid titles of the selection, in which the supplier declares to have
// received the amount from the company. They share one body, described as tables of blocks; each
// layout is the list of tables it prints, in two copies ("1ª Via" and
// "2ª Via") except layout D.

#include <array>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "finance/payables/ReciboBlocos.h"
#include "finance/payables/U_Titulo_Pagar_DataPagamento.h"
#include "framework/Relatorios/PageFrame.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/FormatFloat.h"
#include "platform/db/TQuery.h"
#include "platform/ui/Editors.h"

namespace zumar {

using recibos::Bloco;
using recibos::Fonte;
using recibos::kValor;
using recibos::Tipo;

namespace {

using Partes = std::span<const std::span<const Bloco>>;

constexpr const char* kQuitacaoGeral =
    "Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, nada "
    "mais tendo a receber. ";
constexpr const char* kQuitacaoSimples = "Por ser verdade, firmo o presente recibo. ";

// Where the currency's symbol and the amount it qualifies stand for "R$"; a
// wider symbol moves them aside.
constexpr double kEsquerdaDaCifra = 580;
constexpr double kLarguraImportancia = 145;
constexpr double kEsquerdaValorLiquido = 150;

// The top of every copy: its title and the amount received.
constexpr Bloco kCabecalho[] = {
    {Tipo::Texto, "ppLabelRecibo", "  Recibo", 300, 4, 120},
    {Tipo::Texto, "ppLabelValorRecebido", "Valor Recebido", 480, 24, 90},
    {Tipo::Rotulo, "ppLabelRS", "R$", kEsquerdaDaCifra, 24, 20},
};
constexpr Bloco kValorPago[] = {
    {Tipo::Campo, "ppDBValorRecebido", "VALOR_PAGO", 600, 24, 100, kValor, Fonte::Pagamento},
};
constexpr Bloco kValorHistorico[] = {
    {Tipo::Rotulo, "ppValorRecebido", "", 600, 24, 100},
};

// The paying company.
constexpr Bloco kEmpresa[] = {
    {Tipo::Texto, "ppLabelEmpresa", "Empresa", 0, 52, 60},
    {Tipo::Campo, "ppDBEmpresa", "RAZAO_SOCIAL", 70, 52, 420, "", Fonte::Empresa},
    {Tipo::Texto, "ppLabelFilial", "Filial", 0, 68, 60},
    {Tipo::Campo, "ppDBFilial", "Filial", 70, 68, 420, "", Fonte::Empresa},
    {Tipo::Texto, "ppLabelEndereco", "Endereço", 0, 84, 60},
    {Tipo::Campo, "ppDBEnderecoEmpresa", "Endereço", 70, 84, 420, "", Fonte::Empresa},
    {Tipo::Texto, "ppLabelInscricao", "Inscr. Est.", 0, 100, 60},
    {Tipo::Texto, "ppLabelCnpjEmpresa", "CNPJ", 240, 100, 40},
    {Tipo::Texto, "ppLabelFone", "Fone/Fax", 460, 100, 50},
    {Tipo::Campo, "ppDBFone", "FAX", 515, 100, 185, "", Fonte::Empresa},
};
constexpr Bloco kEmpresaDocumentos[] = {
    {Tipo::Campo, "ppDBInscricao", "INSCRICAO_ESTADUAL", 70, 100, 160, "", Fonte::Empresa},
    {Tipo::Campo, "ppDBCnpjEmpresa", "CGC", 285, 100, 165, "", Fonte::Empresa},
};
constexpr Bloco kEmpresaDocumentosFormatados[] = {
    {Tipo::Campo, "ppDBInscricao", "INSCRICAO_ESTADUAL_FORMATADO", 70, 100, 160, "",
     Fonte::Empresa},
    {Tipo::Campo, "ppDBCnpjEmpresa", "CGC_FORMATADO", 285, 100, 165, "", Fonte::Empresa},
};

// The declaration: who received how much from whom.
constexpr Bloco kDeclaraFirma[] = {
    {Tipo::Texto, "ppLabelDeclaro",
     "DECLARO, para os devidos fins de direito, ter recebido da firma", 0, 126, 340},
    {Tipo::Campo, "ppDBFirma", "RAZAO_SOCIAL", 345, 126, 355, "", Fonte::Firma},
};
constexpr Bloco kDeclaraEmpresa[] = {
    {Tipo::Texto, "ppLabelDeclaro",
     "DECLARO, para os devidos fins de direito, ter recebido da empresa ", 0, 126, 345},
    {Tipo::Campo, "ppDBFirma", "RAZAO_SOCIAL", 368, 126, 332, "", Fonte::Firma},
};
constexpr Bloco kImportancia[] = {
    {Tipo::Rotulo, "ppLabelImportancia", "a importância líquida de R$", 0, 142,
     kLarguraImportancia},
    {Tipo::Rotulo, "ppExtenso", "", 250, 142, 450},
};
constexpr Bloco kImportanciaPaga[] = {
    {Tipo::Campo, "ppDBValorLiquido", "VALOR_PAGO", kEsquerdaValorLiquido, 142, 95, kValor,
     Fonte::Pagamento},
};
constexpr Bloco kImportanciaHistorico[] = {
    {Tipo::Rotulo, "ppValorLiquido", "", kEsquerdaValorLiquido, 142, 95},
};

// What was paid.
constexpr Bloco kReferente[] = {
    {Tipo::Texto, "ppReferente", "referente ao pagamento do(s):", 0, 162, 300},
};
constexpr Bloco kReferenteHistorico[] = {
    {Tipo::Rotulo, "ppReferente", "", 0, 162, 300},
};
constexpr Bloco kTitulos[] = {
    {Tipo::Texto, "ppLabelTitulos", "Título(s):", 0, 178, 90},
    {Tipo::Campo, "ppDBTitulos", "NUMERO_TITULO", 95, 178, 605},
};
constexpr Bloco kEmissoes[] = {
    {Tipo::Texto, "ppLabelEmissoes", "Emissão(ões):", 0, 194, 90},
    {Tipo::Campo, "ppDBEmissoes", "EMISSAO", 95, 194, 605},
};
constexpr Bloco kEmissaoF[] = {
    {Tipo::Texto, "ppLabelEmissoes", "Data de Emissão:", 0, 194, 90},
    {Tipo::Campo, "ppDBEmissoes", "EMISSAO", 95, 194, 605},
};
constexpr Bloco kVencimentos[] = {
    {Tipo::Texto, "ppLabelVencimentos", "Vencimento(s):", 0, 210, 90},
    {Tipo::Campo, "ppDBVencimentos", "VENCIMENTO", 95, 210, 605},
};
// Layout C: up to four payments and four observations.
constexpr Bloco kFormasHistorico[] = {
    {Tipo::Texto, "ppLabelFormas", "Através das formas de pagamento:", 0, 214, 200},
    {Tipo::Memo, "ppFormas", "", 0, 230, 700, "", Fonte::Recibo, 52},
    {Tipo::Texto, "ppLabelObservacoes", "Observações:", 0, 286, 200},
    {Tipo::Memo, "ppObsTitulos", "", 0, 302, 150, "", Fonte::Recibo, 52},
    {Tipo::Memo, "ppObservacoes", "", 150, 302, 550, "", Fonte::Recibo, 52},
};
// Layout D: every payment, in the detail band.
constexpr Bloco kFormasTodas[] = {
    {Tipo::Texto, "ppLabelFormas", "Através das formas de pagamento:", 0, 0, 200},
    {Tipo::Memo, "ppFormas", "", 0, 16, 700, "", Fonte::Recibo, 14},
};
// Layout F: its observation and its forms of payment (the sub-report
// follows, built with the report).
constexpr Bloco kObservacaoFormas[] = {
    {Tipo::Texto, "ppLabelObservacao", "Observação:", 0, 210, 90},
    {Tipo::Campo, "ppDBObservacao", "OBSERVACAO", 95, 210, 605},
    {Tipo::Texto, "ppLabelFormas", "Através das formas de Pagamento:", 0, 230, 200},
};
constexpr Bloco kFormaPagamento[] = {
    {Tipo::Campo, "ppDBTipo", "TIPO", 0, 0, 200, "", Fonte::Forma},
    {Tipo::Campo, "ppDBDocumento", "DOCUMENTO", 200, 0, 240, "", Fonte::Forma},
    {Tipo::Campo, "ppDBData", "DATA", 440, 0, 110, "", Fonte::Forma},
    {Tipo::Campo, "ppDBValor", "VALOR", 550, 0, 150, "", Fonte::Forma},
};

// The close of every copy: the discharge, place and date, signature and the
// payee.
constexpr Bloco kQuitacao[] = {
    {Tipo::Rotulo, "ppQuitacao", "", 0, 4, 700},
};
constexpr Bloco kLocal[] = {
    {Tipo::Campo, "ppDBCidade", "CIDADE", 0, 24, 150, "", Fonte::Firma},
};
constexpr Bloco kLocalUF[] = {
    {Tipo::Campo, "ppDBCidade", "CIDADE_UF", 0, 24, 150, "", Fonte::Firma},
};
constexpr Bloco kFecho[] = {
    {Tipo::Texto, "ppLabelVirgula", ",", 152, 24, 8},
    {Tipo::Campo, "ppDBData", "ATUAL_EMISSAO", 162, 24, 300},
    {Tipo::Linha, "ppLinhaAssinatura", "", 380, 60, 320, "", Fonte::Recibo, 1},
    {Tipo::Texto, "ppLabelAssinatura", "Assinatura", 510, 64, 80},
    {Tipo::Texto, "ppLabelNome", "Nome", 0, 84, 60},
    {Tipo::Campo, "ppDBNome", "RAZAO_SOCIAL_FORNECEDOR", 70, 84, 630},
    {Tipo::Texto, "ppLabelEnderecoFornecedor", "Endereço", 0, 100, 60},
    {Tipo::Campo, "ppDBEnderecoFornecedor", "ENDERECO_FORNECEDOR", 70, 100, 630},
    {Tipo::Texto, "ppLabelCidade", "Cidade", 0, 116, 60},
    {Tipo::Campo, "ppDBCidadeFornecedor", "CIDADE_FORNECEDOR", 70, 116, 300},
    {Tipo::Texto, "ppLabelCpfCnpj", "CPF/CNPJ:", 0, 132, 60},
    {Tipo::Campo, "ppDBCgc", "CGC", 70, 132, 200},
    {Tipo::Linha, "ppLinhaCorte", "", 0, 152, 718, "", Fonte::Recibo, 1},
};

constexpr double kAlturaFecho = 158;

// Each layout: the report, its copies and the tables of its body and close.
struct Layout {
  const char* relatorio;
  int vias;
  double alturaCorpo;
  Partes corpo;
  Partes fecho;
  bool formas;  // a sub-report of the forms of payment closes the body
};

constexpr std::span<const Bloco> kCorpoB[] = {
    kCabecalho,   kValorPago,       kEmpresa,   kEmpresaDocumentos, kDeclaraFirma,
    kImportancia, kImportanciaPaga, kReferente, kTitulos,           kEmissoes};
constexpr std::span<const Bloco> kCorpoE[] = {
    kCabecalho,       kValorPago, kEmpresa, kEmpresaDocumentos, kDeclaraFirma, kImportancia,
    kImportanciaPaga, kReferente, kTitulos, kEmissoes,          kVencimentos};
constexpr std::span<const Bloco> kCorpoC[] = {kCabecalho,
                                              kValorHistorico,
                                              kEmpresa,
                                              kEmpresaDocumentos,
                                              kDeclaraFirma,
                                              kImportancia,
                                              kImportanciaHistorico,
                                              kReferenteHistorico,
                                              kTitulos,
                                              kEmissoes,
                                              kFormasHistorico};
constexpr std::span<const Bloco> kCorpoD[] = {kCabecalho,
                                              kValorHistorico,
                                              kEmpresa,
                                              kEmpresaDocumentos,
                                              kDeclaraFirma,
                                              kImportancia,
                                              kImportanciaHistorico,
                                              kReferenteHistorico,
                                              kTitulos,
                                              kEmissoes};
constexpr std::span<const Bloco> kCorpoF[] = {
    kCabecalho,      kValorPago,   kEmpresa,         kEmpresaDocumentosFormatados,
    kDeclaraEmpresa, kImportancia, kImportanciaPaga, kReferente,
    kTitulos,        kEmissaoF,    kObservacaoFormas};
constexpr std::span<const Bloco> kFechoGeral[] = {kQuitacao, kLocal, kFecho};
constexpr std::span<const Bloco> kFechoF[] = {kQuitacao, kLocalUF, kFecho};

constexpr Layout kLayoutB{"ppReport1", 2, 216, kCorpoB, kFechoGeral, false};
constexpr Layout kLayoutE{"ppReport5", 2, 232, kCorpoE, kFechoGeral, false};
constexpr Layout kLayoutC{"ppReport2", 2, 360, kCorpoC, kFechoGeral, false};
constexpr Layout kLayoutD{"ppReport3", 1, 216, kCorpoD, kFechoGeral, false};
constexpr Layout kLayoutF{"ppRLayout_F", 2, 246, kCorpoF, kFechoF, true};

std::string Via(int via) {
  return "_" + std::to_string(via);
}

void MontaPartes(TppBand& banda, Partes partes, const recibos::Fontes& fontes,
                 const std::string& sufixo) {
  for (std::span<const Bloco> parte : partes) recibos::Monta(banda, parte, fontes, 0, sufixo);
}

// The company logo at the top left of a copy, loaded when the report prints.
void Logotipo(TppBand& banda, const std::string& sufixo) {
  TppImage& logo = banda.Add<TppImage>("ppLogo" + sufixo);
  logo.Width = 90;
  logo.Height = 45;
  logo.Stretch = true;
}

void CarregaLogotipos(TppReport& r) {
  for (int b = 0; b < r.BandCount(); ++b) {
    TppBand& banda = r.Bands(b);
    for (int i = 0; i < banda.ItemCount(); ++i) {
      auto* logo = dynamic_cast<TppImage*>(&banda.Items(i));
      if (logo != nullptr && logo->Visible) relatorios::CarregaLogotipo(*logo);
    }
  }
}

std::string Valor(double valor) {
  return FormatFloat("#,0.00", valor);
}

}  // namespace

// What the payment history of one supplier on the receipt's day prints.
struct TF_Titulo_Pagar_DataPagamento::Historico {
  std::string referente;
  std::vector<std::string> formas;
  std::vector<std::string> titulos;  // beside each observation
  std::vector<std::string> observacoes;
};

TF_Titulo_Pagar_DataPagamento::Historico TF_Titulo_Pagar_DataPagamento::LeHistorico() {
  Historico h;
  v_valor_titulo = 0;
  TQuery& q = *Q_HistoricoPagamento;
  q.Close();
  recibos::ChaveDoRecibo(*Q_Recibo, q);
  TParam& data = q.ParamByName("Data");
  data.SetAsDate(TDateTime());
  const Variant dia = DataRecibo();
  if (dia.IsNull()) {
    data.Clear();
  } else {
    data.SetAsDate(dia.AsDateTime());
  }
  q.Open();
  if (q.IsEmpty()) return h;
  // A title paid once is paid in total when that payment settled it; a
  // later payment that settles it is the final one; one that does not, a
  // partial one.
  const int baixas = q.FieldByName("qtd_baixas").AsInteger();
  const bool liquidou = !q.FieldByName("Data_Baixa").IsNull() &&
                        DateOf(q.FieldByName("Data_Baixa").AsDateTime()).value ==
                            DateOf(q.FieldByName("Data_Pagamento").AsDateTime()).value;
  if (baixas == 1)
    h.referente =
        liquidou ? "referente ao pagamento total do(s):" : "referente ao pagamento parcial do(s):";
  else if (baixas > 1)
    h.referente =
        liquidou ? "referente ao pagamento final do(s):" : "referente ao pagamento parcial do(s):";
  v_valor_titulo = q.FieldByName("total_valor_liquido").AsFloat();
  std::string anterior;
  for (q.First(); !q.Eof(); q.Next()) {
    h.formas.push_back(q.FieldByName("DESCRICAO").AsString());
    const std::string observacao = q.FieldByName("OBSERVACAO").AsString();
    if (observacao.empty()) continue;
    const std::string titulo = q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsString();
    h.titulos.push_back(titulo != anterior ? q.FieldByName("NUMERO_TITULO").AsString() : " ");
    h.observacoes.push_back(observacao);
    anterior = titulo;
  }
  return h;
}

// The amount paid on the current receipt's titles, in words: the figure the
// receipt prints beside them.
std::string TF_Titulo_Pagar_DataPagamento::ExtensoPago() {
  AbrePagamento();
  return Extenso1.Extenso(Q_Pagamento->FieldByName("VALOR_PAGO").AsFloat());
}

// Each receipt names its own paying company, states its amounts in its own
// currency and discharges its titles in full only when every one of them is
// settled.
void TF_Titulo_Pagar_DataPagamento::ComecaRecibo(TppReport& r, int vias) {
  AbreEmpresa(Q_Recibo->FieldByName("CODIGO_EMPRESA").Value());
  const recibos::Moeda* moeda = recibos::MoedaPorCifra(Q_Recibo->FieldByName("CIFRA").AsString());
  const std::string cifra = moeda != nullptr ? moeda->cifra : "";
  if (moeda != nullptr) UsaMoeda(cifra);
  const bool liquidado = Q_Recibo->FieldByName("BAIXA_LIQUIDADA").AsString() != "0";
  const double aMais = recibos::LarguraAMais(cifra);
  for (int via = 1; via <= vias; ++via) {
    const std::string s = Via(via);
    TppLabel& simbolo = r.Get<TppLabel>("ppLabelRS" + s);
    simbolo.Caption = cifra;
    simbolo.Left = kEsquerdaDaCifra - aMais;
    TppLabel& importancia = r.Get<TppLabel>("ppLabelImportancia" + s);
    importancia.Caption = "a importância líquida de " + cifra;
    importancia.Width = kLarguraImportancia + aMais;
    for (const char* valor : {"ppDBValorLiquido", "ppValorLiquido"})
      if (report::Item* item = r.FindItem(valor + s)) item->Left = kEsquerdaValorLiquido + aMais;
    r.Get<TppLabel>("ppQuitacao" + s).Caption = liquidado ? kQuitacaoGeral : kQuitacaoSimples;
  }
}

void TF_Titulo_Pagar_DataPagamento::CriaLayouts() {
  recibos::Fontes fontes{};
  fontes[static_cast<std::size_t>(Fonte::Recibo)] = Q_Recibo;
  fontes[static_cast<std::size_t>(Fonte::Empresa)] = Q_Empresa_Report;
  fontes[static_cast<std::size_t>(Fonte::Firma)] = Q_Firma;
  fontes[static_cast<std::size_t>(Fonte::Pagamento)] = Q_Pagamento;
  fontes[static_cast<std::size_t>(Fonte::Forma)] = Q_FormaPagamento;

  auto cria = [&](const Layout& layout) -> TppReport& {
    TppReport& r = *Create<TppReport>(this);
    r.SetName(layout.relatorio);
    r.DataSet = Q_Recibo;
    r.PrintFileName =
        (std::filesystem::path(GetDiretorioTemp()) / (std::string(layout.relatorio) + ".pdf"))
            .string();
    r.BeforePrint = [](TppReport& relatorio, bool&) { CarregaLogotipos(relatorio); };
    // Each supplier's receipt on a page of its own.
    TppBand& grupo = r.AddBand(report::BandType::GroupHeader, "ppGroupHeaderBand1", 0);
    grupo.GroupField = "RECIBO";
    grupo.ForceNewPage = true;
    grupo.BeforePrint = [this, &r, vias = layout.vias](TppBand&, bool&) { ComecaRecibo(r, vias); };
    if (layout.vias == 1) return r;
    for (int via = 1; via <= layout.vias; ++via) {
      const std::string sufixo = Via(via);
      TppBand& corpo = r.AddBand(report::BandType::Detail,
                                 "ppDetailBand" + std::to_string(2 * via - 1), layout.alturaCorpo);
      Logotipo(corpo, sufixo);
      TppLabel& rotulo = corpo.Add<TppLabel>("ppVia" + sufixo);
      rotulo.Caption = via == 1 ? "1ª Via" : "2ª Via";
      rotulo.Left = 640;
      rotulo.Top = 4;
      MontaPartes(corpo, layout.corpo, fontes, sufixo);
      if (layout.formas) {
        // The forms of payment in a band of their own, so that the close
        // follows their last line.
        TppBand& banda = r.AddBand(report::BandType::Detail, "ppDetailFormas" + sufixo, 0);
        TppSubReport& formas = banda.Add<TppSubReport>("ppSubFormas" + sufixo);
        formas.Child().DataSet = Q_FormaPagamento;
        TppBand& linha = formas.Child().AddBand(report::BandType::Detail, "ppDetailForma", 16);
        recibos::Monta(linha, kFormaPagamento, fontes);
      }
      TppBand& fecho = r.AddBand(report::BandType::Detail, "ppDetailBand" + std::to_string(2 * via),
                                 kAlturaFecho);
      MontaPartes(fecho, layout.fecho, fontes, sufixo);
    }
    return r;
  };

  // B and E: the amount paid to the row's payee, in figures and in words.
  for (auto [layout, relatorio] : {std::pair{&kLayoutB, &ppReport1}, {&kLayoutE, &ppReport5}}) {
    TppReport& r = cria(*layout);
    *relatorio = &r;
    r.Bands(1).BeforePrint = [this, &r](TppBand&, bool&) {
      const std::string extenso = "(" + ExtensoPago() + ")";
      for (int via = 1; via <= 2; ++via) r.Get<TppLabel>("ppExtenso" + Via(via)).Caption = extenso;
    };
  }

  // C: the day's payments, at most four lines and four observations a copy.
  {
    TppReport& r = cria(kLayoutC);
    ppReport2 = &r;
    r.Bands(1).BeforePrint = [this, &r](TppBand&, bool&) {
      Historico h = LeHistorico();
      const std::string valor = Valor(v_valor_titulo);
      const std::string extenso = "(" + Extenso1.Extenso(v_valor_titulo) + ")";
      for (auto* lista : {&h.formas, &h.titulos, &h.observacoes})
        if (lista->size() > 4) lista->resize(4);
      for (int via = 1; via <= 2; ++via) {
        const std::string s = Via(via);
        r.Get<TppMemo>("ppFormas" + s).Lines = h.formas;
        r.Get<TppMemo>("ppObsTitulos" + s).Lines = h.titulos;
        r.Get<TppMemo>("ppObservacoes" + s).Lines = h.observacoes;
        r.Get<TppLabel>("ppReferente" + s).Caption = h.referente;
        r.Get<TppLabel>("ppValorRecebido" + s).Caption = valor;
        r.Get<TppLabel>("ppValorLiquido" + s).Caption = valor;
        r.Get<TppLabel>("ppExtenso" + s).Caption = extenso;
      }
    };
  }

  // D: one copy listing every payment of the day.
  {
    TppReport& r = cria(kLayoutD);
    ppReport3 = &r;
    TppBand& grupo = r.BandByName("ppGroupHeaderBand1");
    grupo.Height = kLayoutD.alturaCorpo;
    Logotipo(grupo, Via(1));
    MontaPartes(grupo, kLayoutD.corpo, fontes, Via(1));
    TppBand& detalhe = r.AddBand(report::BandType::Detail, "ppDetailBand1", 36);
    recibos::Monta(detalhe, kFormasTodas, fontes, 0, Via(1));
    r.Get<TppMemo>("ppFormas" + Via(1)).Stretch = true;
    TppBand& rodape = r.AddBand(report::BandType::GroupFooter, "ppGroupFooterBand1", kAlturaFecho);
    MontaPartes(rodape, kLayoutD.fecho, fontes, Via(1));
    grupo.FooterBand = &rodape;
    grupo.BeforePrint = [this, &r](TppBand&, bool&) {
      ComecaRecibo(r, 1);
      const Historico h = LeHistorico();
      const std::string valor = Valor(v_valor_titulo);
      const std::string s = Via(1);
      r.Get<TppMemo>("ppFormas" + s).Lines = h.formas;
      r.Get<TppLabel>("ppReferente" + s).Caption = h.referente;
      r.Get<TppLabel>("ppValorRecebido" + s).Caption = valor;
      r.Get<TppLabel>("ppValorLiquido" + s).Caption = valor;
      r.Get<TppLabel>("ppExtenso" + s).Caption = "(" + Extenso1.Extenso(v_valor_titulo) + ")";
    };
  }

  // F: the forms of payment, and the full discharge only for settled titles.
  {
    TppReport& r = cria(kLayoutF);
    ppRLayout_F = &r;
    r.Bands(1).BeforePrint = [this, &r](TppBand&, bool&) {
      const std::string extenso = "(" + ExtensoPago() + ")";
      for (int via = 1; via <= 2; ++via) r.Get<TppLabel>("ppExtenso" + Via(via)).Caption = extenso;
      Q_FormaPagamento->Close();
      Q_FormaPagamento->Open();
    };
  }
}

}  // namespace zumar
