/*
 * Supplies constant tables saying which pages, panels and buttons go with each launch-form code,
 * and the lookups that reach them. EstadoDoBanco picks an entry by bank number and, for bank 237,
 * by layout text; the entry points at that bank's form rows, tribute masks, shared controls and
 * radio buttons. A separate set, keyed by tab name, serves the older Bradesco and HSBC tabs. The
 * functions keep no state, so they can be called in any order.
 */
#include "finance/modalities/EstadoCampos.h"

namespace zumar::modalidades {

namespace {

using enum Favorecido;

// Banco do Brasil.
constexpr Forma kFormasBB[] = {
    {"01 02 03 04 05 10", "TabCreditoCCBB", Ambos},
    {"30 31", "TabDupBancariaBB", Ambos, kMontaGrid},
    {"11", "TabDupBancariaBB", SoNome, kFgts | kMontaGrid},
    {"16 17 18 21 22 23 24", "TabTributoBB", Nenhum, kNada, "", "pnlFGTSBB"},
};
// Each mask is read by position against the panel list in kTributosBB: "V---V--" for code 21 shows
// the first and fifth names, pnlDataExercicioBB and pnlIeTributoBB, and hides the rest.
constexpr LinhaTributo kLinhasTributoBB[] = {
    {"16", "V--V---", "Exercício (DDMMAAAA)"},
    {"17", "V--V---", "Exercício (MMAAAA)"},
    {"18", "V-VV---", "Exercício (MMAAAA)"},
    {"21", "V---V--", "Exercício (MMAAAA) / N° Parcela"},
    {"22 23 24", "VV-VVV-", "Exercício (MMAAAA)"},
};
// Adding, removing or moving a panel name means changing every mask in kLinhasTributoBB in step.
// The empty third member says there are no reference controls here.
constexpr Tributos kTributosBB{
    "pnlDataExercicioBB pnlParcelaTributoBB pnlReceitaTributoBB pnlValorOutrasEntidadesBB "
    "pnlIeTributoBB pnlDividaAtivaTributoBB pnlTipoServicoTributoBB",
    "lblExercicioBB", "", kLinhasTributoBB};
// A false flag reverses the test, turning the control on for every code except those listed. Code
// 10 thus disables the bank edit as well as the agency and account edits, 02 just the agency and
// account edits, and 05 neither.
constexpr Comum kComunsBB[] = {
    {Regra::Habilita, "dbeCodBancoForn", "10", false},
    {Regra::Habilita, "dbAgFornBB dbDigAgFornBB dbCcFornBB dbDigCcFornBB", "02 10", false},
    {Regra::Habilita, "rgTipoServicoDupBB", "30 31", false},
    {Regra::Mostra, "pnlTipoServPagBB", "04", false},
    {Regra::Mostra, "ckPagFGTSBB", "11", true},
};
constexpr Botoes kBotoesBB[] = {{"rgTipoServicoBB", 0, 0, "05", false}};

// Santander.
constexpr Forma kFormasSantander[] = {
    {"01 05 10", "TabCreditoCCSantander", Ambos, kLegenda, "pnlTipoServicoSantander",
     "pnlFGTSSantander pnlTipoContaSantander pnlCamaraCompensacaoSantander"},
    {"20", "TabCreditoCCSantander", Ambos, kLegenda, "pnlTipoServicoSantander",
     "pnlTipoContaSantander pnlCamaraCompensacaoSantander"},
    {"03", "TabCreditoCCSantander", Ambos, kLegenda,
     "pnlTipoContaSantander pnlCamaraCompensacaoSantander pnlTipoServicoSantander",
     "pnlFGTSSantander"},
    {"35", "TabCreditoCCSantander", Ambos, kLegenda, "pnlTipoServicoSantander",
     "pnlTipoContaSantander pnlCamaraCompensacaoSantander"},
    {"11", "TabContasTributosComCodigoBarrasSantander", Ambos,
     kLegenda | kCodigoBarraB | kFinalidade98 | kMontaGrid},
    {"30 31", "TabDupBancariaSantander", Ambos, kLegenda | kMontaGrid},
    {"16 17 18 22 23 24", "TabTributoSantander", Nenhum, kLegendaTributo, "", "pnlFGTSSantander"},
    {"25 26 27", "TabIpvaSantander", Nenhum, kLegendaTributo},
};
// Codes 16 and 17 show the same panels, but the first enables the reference controls and the
// second disables them. The other rows leave those controls as they were, so their state can come
// from an earlier code.
constexpr LinhaTributo kLinhasTributoSantander[] = {
    {"16", "V--V--V", "Exercício (\"DDMMAAAA\")", Referencia::Habilitada},
    {"17", "V--V--V", "Exercício (\"MMAAAA\")", Referencia::Desabilitada},
    {"18", "V-VV--V", "Exercício (\"DDMMAAAA\")"},
    {"22 23 24", "VV--VVV", "Exercício (\"MMAAAA\")"},
};
constexpr Tributos kTributosSantander{
    "pnlDataExercicioSantander pnlParcelaTributoSantander pnlReceitaTributoSantander "
    "pnlValorOutrasEntidadesSantander pnlIeTributoSantander pnlDividaAtivaTributoSantander "
    "pnlTipoServicoTributoSantander",
    "lblExercicioSantander", "lblReferenciaTributoSantander dbeReferenciaTributoSantander",
    kLinhasTributoSantander};
// The last flag adds a second condition: the bank edit and its search are enabled when the code is
// not 01 and the payable has no favoured party. With code 03 and a favoured party they stay
// disabled.
constexpr Comum kComunsSantander[] = {
    {Regra::Habilita, "dbeCodBancoFornSantander psqBancoSantander1", "01", false, true},
    {Regra::Mostra, "pnlObservacao", "01 03 05 10 20", true},
};

// Itaú.
constexpr Forma kFormasItau[] = {
    {"01 02 03 05 06 07 10 41 43 60", "TabCreditoCCItau", Ambos},
    {"30 31", "TabDupBancariaItau", Ambos, kMontaGrid, "pnlPagadorItau"},
    {"13 19 28", "TabDupBancariaItau", Ambos, kMontaGrid, "", "pnlPagadorItau"},
    {"16 17 18 22", "TabTributoItau", SoNome, kMantemCredito},
    {"25 27", "TabIpvaItau", SoNome},
    {"45", "", Inalterado, kNada, "tbPIX", "TabDupBancariaItau TabTributoItau TabIpvaItau",
     "cxTipoChave memoChave", "memoQRCode", "", "cxDBRG_itau_pix 2"},
    {"47", "", Inalterado, kNada, "tbPIX", "TabDupBancariaItau TabTributoItau TabIpvaItau",
     "memoQRCode", "cxTipoChave memoChave", "", "cxDBRG_itau_pix 2"},
};
// Itaú and Bradesco "CNAB 240" share the rows of their tribute panels.
constexpr LinhaTributo kLinhasTributoItauBradesco[] = {
    {"16", "V--V---VVV", "Exercício (DDMMAAAA)"},
    {"17", "V--V----V-", "Exercício (MMAAAA)"},
    {"18", "V-VV----V-", "Exercício (DDMMAAAA)"},
    {"22", "VV--VVV-V-", "Exercício (MMAAAA)"},
};
// Order matters for two banks: the ten-character masks are shared, so kTributosBradesco must list
// its panels in the same sequence. For 16, "V--V---VVV" picks names 1, 4, 8, 9 and 10, ending with
// pnlNumReferenciaItau.
constexpr Tributos kTributosItau{
    "pnlDataExercicioItau pnlParcelaTributoItau pnlReceitaTributoItau "
    "pnlValorOutrasEntidadesItau pnlIeTributoItau pnlDividaAtivaTributoItau pnlHonorarioItau "
    "pnlCodigoPagamento pnlTipoServicoTributoItau pnlNumReferenciaItau",
    "lblExercicioItau", "", kLinhasTributoItauBradesco};
// Labels are listed with their edits so both change together. An empty code is not in "02 10", so
// the rule enables the fields while no form is chosen.
constexpr Comum kComunsItau[] = {
    {Regra::Habilita,
     "dbAgFornItau dbDigAgFornItau dbCcFornItau dbDigCcFornItau lblAgFornItau "
     "lblDigAgFornItau lblContaFornItau lblDigContaFornItau",
     "02 10", false},
};
// To find a code's buttons, read down the group. Code 30 enables buttons 2 and 8 of
// rgTipoServicoItau and 0 and 1 of rgTipoServicoDupItau. The PIX codes 45 and 47 are in no row, so
// each button ruled here is disabled for them.
constexpr Botoes kBotoesItau[] = {
    {"rgTipoServicoItau", 0, 0, "01 02 03 05 10 41"},
    {"rgTipoServicoItau", 1, 1, "01 02 03 10 41"},
    {"rgTipoServicoItau", 2, 2, "01 02 03 05 06 07 10 13 30 31 41 43"},
    {"rgTipoServicoItau", 3, 3, "16 17 18 19 21 22 25 27 28 29"},
    {"rgTipoServicoItau", 4, 4, "01 02 03 10 41 60"},
    {"rgTipoServicoItau", 5, 5, "01 02 03 05 10 41"},
    {"rgTipoServicoItau", 6, 7, "01 02 03 10 41"},
    {"rgTipoServicoItau", 8, 8, "01 02 03 05 06 07 10 13 30 31 41 43"},
    {"rgTipoServicoDupItau", 0, 1, "13 30 31"},
    {"rgTipoServicoDupItau", 2, 2, "19 28"},
};

// Banco Real.
constexpr Forma kFormasReal[] = {
    {"01 02 03 10", "TabCreditoCCReal", Ambos, kNada, "", "pnlDataExercicio pnlFGTSReal"},
    {"20 41 43", "TabCreditoCCReal", Ambos},
    {"11", "TabDupBancariaReal", SoNome, kFgts | kMontaGrid},
    {"30 31", "TabDupBancariaReal", Ambos, kMontaGrid},
    {"16 17 18 19 22 23 24", "TabTributoReal", Nenhum, kNada, "", "pnlFGTSReal"},
    {"25 26 27", "TabIpvaReal", Nenhum},
};
// Code 19 shows pnlTipoServicoTributoReal alone, and its empty label text leaves the caption set
// before it in place.
constexpr LinhaTributo kLinhasTributoReal[] = {
    {"16", "V--V--V", "Exercício (\"DDMMAAAA\")", Referencia::Habilitada},
    {"17", "V--V--V", "Exercício (\"MMAAAA\")", Referencia::Desabilitada},
    {"18", "V-VV--V", "Exercício (\"DDMMAAAA\")"},
    {"19", "------V", ""},
    {"22 23 24", "VV--VVV", "Exercício (\"MMAAAA\")"},
};
constexpr Tributos kTributosReal{
    "pnlDataExercicio pnlParcelaTributoReal pnlReceitaTributoReal pnlValorOutrasEntidadesReal "
    "pnlIeTributoReal pnlDividaAtivaTributoReal pnlTipoServicoTributoReal",
    "lblExercicio", "lblReferenciaTributo dbeReferenciaTributo", kLinhasTributoReal};
// Codes 02 and 10 disable the account edits; the agency edits have no rule here, unlike Banco do
// Brasil. Of the codes on TabIpvaReal, 25 and 26 show pnlParcelaIpvaReal and 27 hides it.
constexpr Comum kComunsReal[] = {
    {Regra::Mostra, "pnlParcelaIpvaReal", "27", false},
    {Regra::Habilita, "dbeCodBancoFornReal psqBancoReal1", "01", false},
    {Regra::Habilita, "dbCcFornReal dbDigCcFornReal", "02 10", false},
    {Regra::Habilita, "rgTipoServicoDupReal", "30 31", false},
    {Regra::Mostra, "ckPagFGTSReal", "11", true},
};

// Unibanco.
constexpr Forma kFormasUnb[] = {
    {"01 02 03 04", "TabCreditoCCUnb", Ambos},
    {"30 31", "TabDupBancariaUnb", Ambos, kMontaGrid},
    {"05 06 07", "TabTributoUnb", SoNome},
};
// Each row sets the reference controls, so switching among 05, 06 and 07 carries nothing over.
// Masks follow this bank's own panel order, with pnlDataExercicioUnb fifth rather than first, so
// rows cannot be copied from another bank.
constexpr LinhaTributo kLinhasTributoUnb[] = {
    {"05", "----VVV-", "Exercício (AAAAMMDD)", Referencia::Desabilitada},
    {"06", "----VVV-", "Exercício (AAAAMMDD)", Referencia::Habilitada},
    {"07", "----VVVV", "Exercício (AAAAMM)", Referencia::Habilitada},
};
constexpr Tributos kTributosUnb{
    "pnlFGTSUnb pnlParcelaTributoUnb pnlIeTributoUnb pnlDividaAtivaTributoUnb "
    "pnlDataExercicioUnb pnlValorOutrasEntidadesUnb pnlTipoServicoTributoUnb "
    "pnlTipoDocumentoTribUnb",
    "lblExercicioUnb", "lblReferenciaTributoUnb dbeReferenciaTributoUnb", kLinhasTributoUnb};
constexpr Comum kComunsUnb[] = {
    {Regra::Mostra, "pnlReceitaTributoUnb", "05", true},
    {Regra::Mostra, "psqCodPagGPSUnb", "07", true},
};
// With "vazio" in the list, buttons 4 and 5 are enabled for 04 and also before a code is chosen.
// Code 03 enables none of the buttons ruled here.
constexpr Botoes kBotoesUnb[] = {
    {"rgCamaraCompensacaoUnb", 2, 2, "01"},
    {"rgTipoServicoUnb", 0, 3, "01 02"},
    {"rgTipoServicoUnb", 4, 5, "04 vazio"},
};

// Citibank.
constexpr Forma kFormasCtb[] = {
    {"071 072 073 083", "TabCreditoCCCtb", Ambos},
    {"081", "TabDupBancariaCtb", Ambos, kMontaGrid},
};
// Codes are compared whole, so "73" would not match "073".
constexpr Comum kComunsCtb[] = {{Regra::Mostra, "pnlFilialCCCtb", "073", true}};

// Bradesco, "CNAB 240".
constexpr std::string_view kPaginasBradesco =
    "TabCreditoCCBradesco TabDupBancariaBradesco TabTributoBradesco TabIpvaBradeco "
    "TabContasTributosComCodigoBarras";
// Codes 45 and 47 name no sheet: they show TabPix, hide the other pages and mirror each other,
// enabling the key controls for 45 and the QR code for 47. TabPix must stay out of
// kPaginasBradesco, or the same row would both show and hide it.
constexpr Forma kFormasBradesco[] = {
    {"01 02 03 04 05 10 41 43", "TabCreditoCCBradesco", Ambos},
    {"11", "TabContasTributosComCodigoBarras", Ambos, kCodigoBarraB},
    {"19 30 31", "TabDupBancariaBradesco", Ambos, kMontaGrid},
    {"16 17 18 22", "TabTributoBradesco", SoNome},
    {"25 27", "TabIpvaBradeco", SoNome},
    {"45", "", Inalterado, kNada, "TabPix", kPaginasBradesco, "cxDBRG_tipo_chave_pix DBM_chave_pix",
     "DBM_pix_qrcode", "", "cxDBRG_tipo_do_pagamento 0"},
    {"47", "", Inalterado, kNada, "TabPix", kPaginasBradesco, "DBM_pix_qrcode",
     "cxDBRG_tipo_chave_pix DBM_chave_pix", "", "cxDBRG_tipo_do_pagamento 0"},
};
constexpr Tributos kTributosBradesco{
    "pnlDataExercicioBradesco pnlParcelaTributoBradesco pnlReceitaTributoBradesco "
    "pnlValorOutrasEntidadesBradesco pnlIeTributoBradesco pnlDividaAtivaTributoBradesco "
    "pnlHonorarioBradesco pnlCodigoPagamentoBradesco pnlTipoServicoTributoBradesco "
    "pnlNumReferenciaBradesco",
    "lblExercicioBradesco", "", kLinhasTributoItauBradesco};
constexpr Comum kComunsBradesco[] = {
    {Regra::Habilita,
     "dbAgFornBradesco dbDigAgFornBradesco dbCcFornBradesco dbDigCcFornBradesco "
     "lblAgFornBradesco lblDigAgFornBradesco lblContaFornBradesco lblDigContaFornBradesco",
     "02 10", false},
};
// The lists differ from Itaú's, so a change there does not carry over. Code 43 enables buttons 2
// and 8 of rgTipoServicoBradesco, while 04 enables only button 4.
constexpr Botoes kBotoesBradesco[] = {
    {"rgTipoServicoBradesco", 0, 0, "01 02 03 05 10 41"},
    {"rgTipoServicoBradesco", 1, 1, "01 02 03 10 41"},
    {"rgTipoServicoBradesco", 2, 2, "01 02 03 05 10 30 31 41 43"},
    {"rgTipoServicoBradesco", 3, 3, "16 17 18 19 21 22 25 27"},
    {"rgTipoServicoBradesco", 4, 4, "01 02 03 04 10 41"},
    {"rgTipoServicoBradesco", 5, 5, "01 02 03 05 10 41"},
    {"rgTipoServicoBradesco", 6, 7, "01 02 03 10 41"},
    {"rgTipoServicoBradesco", 8, 8, "01 02 03 05 06 10 30 31 41 43"},
    {"rgTipoServicoDupBradesco", 0, 0, "30 31"},
    {"rgTipoServicoDupBradesco", 1, 1, "13 30 31"},
    {"rgTipoServicoDupBradesco", 2, 2, "19 28"},
};

// Bradesco, older layouts.
constexpr Forma kFormasBradescoAntigo[] = {
    {"01", "TabSheet_cc", Inalterado, kTipoDoc05, "", "", "", "", "Crédito em Conta Corrente"},
    {"02", "TabSheet_ChequeOp", Inalterado},
    {"03", "TabSheet_doc", Inalterado, kNada, "", "", "", "",
     "DOC - Documento de Ordem de Crédito"},
    {"05", "TabSheet_cc", Inalterado, kNada, "", "", "", "", "Crédito em Conta Corrente Real Time"},
    {"07", "TabSheet_doc", Inalterado, kCampoLivreC, "", "", "", "", "TED CIP"},
    {"08", "TabSheet_doc", Inalterado, kNada, "", "", "", "", "TED STR"},
    {"31", "TabSheet_terceiro", Inalterado},
    {"30", "TabDDA", Inalterado, kPainelDDA, "", "", "", "", "Rastreamento de Titulos (DDA)"},
};

// Bank 237 has two entries with exclusive layouts, so their order does not matter; an entry placed
// after a Qualquer one for the same bank would never be found. folhaTributo and painelFgts are
// filled for 1 and 356, the two banks with a kFgts row, and another bank taking that step needs
// both. tributos is null for older Bradesco and 745, so test it before use.
constexpr EstadoBanco kEstados[] = {
    {1, Leiaute::Qualquer, "TabCreditoCCBB TabDupBancariaBB TabTributoBB", "pnlFavorecidoBB",
     "pnlDadosFavorecidoBB", "TabTributoBB", "pnlFGTSBB", kFormasBB, &kTributosBB, kComunsBB,
     kBotoesBB},
    {33,
     Leiaute::Qualquer,
     "TabCreditoCCSantander TabDupBancariaSantander TabTributoSantander TabIpvaSantander "
     "TabContasTributosComCodigoBarrasSantander",
     "pnlFavorecidoSantander",
     "pnlDadosFavorecidoSantander",
     "",
     "",
     kFormasSantander,
     &kTributosSantander,
     kComunsSantander,
     {},
     true},
    {341, Leiaute::Qualquer, "TabCreditoCCItau TabDupBancariaItau TabTributoItau TabIpvaItau tbPIX",
     "pnlFavorecidoItau", "pnlDadosFavorecidoItau", "", "", kFormasItau, &kTributosItau,
     kComunsItau, kBotoesItau},
    {356,
     Leiaute::Qualquer,
     "TabCreditoCCReal TabDupBancariaReal TabTributoReal TabIpvaReal",
     "pnlFavorecidoReal",
     "pnlDadosFavorecidoReal",
     "TabTributoReal",
     "pnlFGTSReal",
     kFormasReal,
     &kTributosReal,
     kComunsReal,
     {}},
    {409, Leiaute::Qualquer, "TabCreditoCCUnb TabDupBancariaUnb TabTributoUnb", "pnlFavorecidoUnb",
     "pnlDadosFavorecidoUnb", "", "", kFormasUnb, &kTributosUnb, kComunsUnb, kBotoesUnb},
    {237,
     Leiaute::Antigo,
     "TabSheet_cc TabSheet_doc TabSheet_terceiro TabSheet_ChequeOp TabDDA",
     "",
     "",
     "",
     "",
     kFormasBradescoAntigo,
     nullptr,
     {},
     {}},
    {237, Leiaute::Cnab240, kPaginasBradesco, "pnlFavorecidoBradesco", "pnlDadosFavorecidoBradesco",
     "", "", kFormasBradesco, &kTributosBradesco, kComunsBradesco, kBotoesBradesco},
    {745,
     Leiaute::Qualquer,
     "TabCreditoCCCtb TabDupBancariaCtb",
     "pnlFavorecidoCtb",
     "pnlDadosFavorecidoCtb",
     "",
     "",
     kFormasCtb,
     nullptr,
     kComunsCtb,
     {}},
};

// The older Bradesco pages as the show sequence sets them.
constexpr PaginaMostrada kPaginasBradescoAntigo[] = {
    {"01", "TabSheet_cc", "Crédito em Conta Corrente", "Label45 AdrockRadioGroup5",
     "Label3 AdrockDBDateTimeEdit1", "DBEdit1", "", "Edit1", kTipoDoc05},
    {"02", "TabSheet_ChequeOp", "", "", "", "", "DBEdit1"},
    {"03", "TabSheet_doc", "DOC - Documento de Ordem de Crédito", "",
     "Label2 AdrockDBDateTimeEdit4",
     "AdrockRadioGroup2 AdrockRadioGroup3 AdrockRadioGroup4 DBEdit1", "", "", kCliqueTipoDocTed},
    {"05", "TabSheet_cc", "Crédito em Conta Corrente Real Time", "Label3 AdrockDBDateTimeEdit1",
     "Label45 AdrockRadioGroup5", "DBEdit1"},
    {"07", "TabSheet_doc", "TED CIP", "Label2 AdrockDBDateTimeEdit4", "",
     "AdrockRadioGroup2 AdrockRadioGroup3 AdrockRadioGroup4", "DBEdit1", "", kCliqueTipoDocTed},
    {"08", "TabSheet_doc", "TED STR", "Label2 AdrockDBDateTimeEdit4", "",
     "AdrockRadioGroup2 AdrockRadioGroup3 AdrockRadioGroup4 DBEdit1", "", "", kCliqueTipoDocTed},
    {"31", "TabSheet_terceiro", "", "", "", "", "DBEdit1", "", kSaidaBancoTitulo},
};

// The HSBC pages: agency (DBEdit7, DBEdit9), account (DBEdit8, DBEdit10),
// value DBEdit3, purpose group AdrockDBRadioGroup12 and the INSS payment code.
constexpr std::string_view kInss = "Label17 DBEdit11 DBText4 SpeedButton9";
// The first six rows share TabSheet1, so each restates the INSS controls and the edit modes rather
// than relying on the previous code. Code 02 takes an agency but locks the account, 05 does the
// reverse, and 07 and 34 lock both. Only 34 shows the INSS controls.
constexpr PaginaMostrada kPaginasHSBC[] = {
    {"01", "TabSheet1", "Crédito em Conta Corrente", "", kInss,
     "AdrockDBRadioGroup12 DBEdit7 DBEdit9 DBEdit8 DBEdit10 DBEdit3"},
    {"02", "TabSheet1", "Crédito Administrativo", "", kInss,
     "AdrockDBRadioGroup12 DBEdit7 DBEdit9 DBEdit3", "DBEdit8 DBEdit10"},
    {"03", "TabSheet1", "DOC - Documento de Ordem de Crédito", "", kInss,
     "AdrockDBRadioGroup12 DBEdit7 DBEdit9 DBEdit8 DBEdit10 DBEdit3"},
    {"05", "TabSheet1", "Crédito em Conta Poupança", "", kInss,
     "AdrockDBRadioGroup12 DBEdit8 DBEdit10 DBEdit3", "DBEdit7 DBEdit9"},
    {"07", "TabSheet1", "Emissão de Cheque Salário", "", kInss, "AdrockDBRadioGroup12",
     "DBEdit7 DBEdit9 DBEdit8 DBEdit10"},
    {"34", "TabSheet1", "Arrecadação de Tributos Federeais", kInss, "", "",
     "AdrockDBRadioGroup12 DBEdit7 DBEdit9 DBEdit8 DBEdit10"},
    {"30", "TabSheet2", "Liquidação de Títulos em Carteira de Cobrança no HSBC", "", "", "", "", "",
     kSaidaBancoTitulo},
    {"31", "TabSheet2", "Liquidação de Títulos em Carteira em outros Bancos", "", "", "", "", "",
     kSaidaBancoTitulo},
};

// Rows on one sheet can undo each other: DBEdit1 on TabSheet_doc is writable for 03 and 08 and
// read-only for 07. The HSBC pages are described here and not in kEstados.
constexpr PaginasMostradas kNaExibicao[] = {
    {"TabBradesco", "TabSheet_cc TabSheet_doc TabSheet_terceiro TabSheet_ChequeOp",
     kPaginasBradescoAntigo},
    {"TabHSBC", "TabSheet1 TabSheet2", kPaginasHSBC},
};

// For 237 the text kCnab240 selects the newer entry and whatever else is passed the older one, so
// exactly one of the two matches.
bool Serve(const EstadoBanco& e, int banco, std::string_view leiaute) {
  if (e.banco != banco) return false;
  if (e.leiaute == Leiaute::Antigo) return leiaute != kCnab240;
  if (e.leiaute == Leiaute::Cnab240) return leiaute == kCnab240;
  return true;
}

}  // namespace

std::span<const EstadoBanco> EstadosBanco() {
  return kEstados;
}

std::span<const PaginasMostradas> PaginasNaExibicao() {
  return kNaExibicao;
}

// The pointer leads into kEstados and must not be freed. Bank 341 gives its entry whatever the
// layout text, and an unlisted number such as 104 gives null.
const EstadoBanco* EstadoDoBanco(int banco, std::string_view leiaute_pagfor) {
  for (const EstadoBanco& e : kEstados)
    if (Serve(e, banco, leiaute_pagfor)) return &e;
  return nullptr;
}

// Whole entries are compared, so "07" is not found in "071 072". An empty code is found in "04
// vazio" but not in "04", which is why negated rules also hold while no code is chosen.
bool Contem(std::string_view lista, std::string_view codigo) {
  const std::string_view procurado = codigo.empty() ? std::string_view("vazio") : codigo;
  bool achou = false;
  // ParaCada cannot be stopped early, so hits are accumulated; assigning the comparison alone
  // would let a later entry erase an earlier match.
  ParaCada(lista, [&](std::string_view c) { achou = achou || c == procurado; });
  return achou;
}

}  // namespace zumar::modalidades
