/*
 * Builds the shared steps of a certificate print: database checks and lot stamping, text choice,
 * and writes to the report component. A layout passes one PaginaImpressao through the writing
 * steps. Most of them advance linha_atual, while ImprimeLinhaProduto leaves that to its caller and
 * adds to the totals that QuebraPagina later clears. Texts typed on the form generally win over
 * report columns, and the form also carries the DIVERSOS decision and the last row's values
 * between steps. Many lookups read the current row of Q_Relatorio, so the query must stand on the
 * intended row when they are called.
 */
#include "printing/common/PassosImpressao.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <exception>
#include <utility>

#include "framework/Rotinas/Rotinas.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormatDateTime.h"
#include "platform/base/FormatFloat.h"
#include "platform/base/Strings.h"
#include "platform/db/TQuery.h"
#include "platform/ui/Dialogs.h"
#include "printing/common/DadosPlantas.h"
#include "printing/common/FormularioCertificado.h"
#include "printing/common/PassosAntigos.h"
#include "printing/common/RotinasTexto.h"
#include "printing/common/ServicosGlobais.h"

namespace zumar {
namespace {

// The clock lives in a function-local static and is handed out by reference, so
// DefineRelogioImpressao can replace it in place. It starts empty, which makes Hoje use HojeLocal.
std::function<TDateTime()>& Relogio() {
  static std::function<TDateTime()> relogio;
  return relogio;
}

TDateTime HojeLocal() {
  const std::time_t agora = std::time(nullptr);
  std::tm local{};
  localtime_r(&agora, &local);
  // The C library counts years from 1900 and months from 0, so tm_year 105 with tm_mon 0 becomes
  // January 2005.
  return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

// COMESTIVEL as a number: 1 edible; anything that is not a number counts as 0.
int ValorComestivel(TField& campo) {
  if (campo.IsNull()) return 0;
  const auto texto = Trim(campo.AsString());
  // The digit test comes before std::stoi because stoi throws on text such as "A" and would read
  // "1A" as 1; both count as 0 here.
  if (texto.empty() || !IsAllDigits(texto)) return 0;
  return std::stoi(texto);
}

}  // namespace

TDateTime Hoje() {
  const auto& relogio = Relogio();
  return relogio ? relogio() : HojeLocal();
}

void DefineRelogioImpressao(std::function<TDateTime()> relogio) {
  Relogio() = std::move(relogio);
}

int VerificaComestivel(TF_CertificadoInspecao& form, SelecaoComestivel selecao,
                       std::string_view tag) {
  TQuery q(kDataBase);
  q.SQL.Add(ComTag("SELECT", tag, "DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL "));
  q.SQL.Add("  FROM ZUMAR_MAT.NOTA_SAIDA NOTA ");
  q.SQL.Add("     , ZUMAR_VEN.ITEM_SAIDA_PRODUTO ITEM ");
  q.SQL.Add("     , ZUMAR_VEN.PRODUTO PROD");
  q.SQL.Add(" WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA");
  q.SQL.Add("   AND ITEM.SEQUENCIAL_PRODUTO    = PROD.SEQUENCIAL_PRODUTO ");
  // Only the PrimeiroPedido text contains the :SEQUENCIAL_PEDIDO placeholder, so the binding below
  // must follow the same condition. The other variant expects ZUMAR.CLAUSULA_IN to be filled under
  // key 0 beforehand.
  q.SQL.Add(selecao == SelecaoComestivel::TodaSelecao
                ? "   AND NOTA.SEQUENCIAL_PEDIDO in (SELECT NUMERO FROM ZUMAR.CLAUSULA_IN WHERE "
                  "CHAVE=0)"
                : "   AND NOTA.SEQUENCIAL_PEDIDO     = :SEQUENCIAL_PEDIDO");
  // A load of edible and inedible goods reads its first value: the order
  // decides which one, the same on every engine.
  q.SQL.Add(" ORDER BY 1");
  if (selecao == SelecaoComestivel::PrimeiroPedido) {
    q.ParamByName("SEQUENCIAL_PEDIDO")
        .SetAsInteger(ColunaInteger(*form.Q_Relatorio, "SEQUENCIAL_PEDIDO"));
  }
  q.Open();
  // Abort leaves the function by exception, so the read below always has a row.
  if (q.IsEmpty()) {
    MessageDlg("Não há produtos para imprimir!", mtError, mbOK);
    Abort();
  }
  // Ascending order puts 0 before 1, and NVL turns a missing value into 0. One inedible or
  // unclassified product therefore makes a mixed load return 0.
  q.First();
  return ValorComestivel(q.FieldByName("COMESTIVEL"));
}

std::string ComTag(std::string_view palavra, std::string_view tag, std::string_view resto) {
  std::string linha(palavra);
  linha += ' ';
  // Without a tag only one blank separates the keyword from the rest, so "SELECT" and "X" give
  // "SELECT X".
  if (!tag.empty()) {
    linha += tag;
    linha += ' ';
  }
  linha += resto;
  return linha;
}

// Adds only the middle of a statement: the caller adds the SELECT list first and afterwards its
// own AND conditions. The aliases LE and IP are used by CarimbaLotes and must keep their names.
void JuncaoLotesEntrada(TQuery& q) {
  q.SQL.Add("              FROM ZUMAR_FIS.EMPRESA E,");
  q.SQL.Add("                   ZUMAR_VEN.PEDIDO P,");
  q.SQL.Add("                   ZUMAR_VEN.ITEM_PEDIDO IP,");
  q.SQL.Add("                   ZUMAR_VEN.ITEM_PEDIDO_LOTE IPL,");
  q.SQL.Add("                   ZUMAR_PCP.LOTE_ENTRADA LE");
  q.SQL.Add("             WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA");
  q.SQL.Add("               AND P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO");
  q.SQL.Add("               AND IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO");
  q.SQL.Add("               AND IPL.ID_ITEM_PEDIDO_LOTE = LE.ID_ITEM_PEDIDO_LOTE");
  q.SQL.Add("               AND TO_CHAR(E.SIF) = LE.CODIGO_SIF");
}

std::string TipoDocumento(const TF_CertificadoInspecao& form) {
  return form.AdrockRadioGroup1->ItemIndex() == 0 ? "G" : "C";
}

// Sends one anonymous PL/SQL block in which a cursor finds the lots and an UPDATE stamps each by
// its ID. The whole selection is thus handled in a single ExecSQL.
void CarimbaLotes(TF_CertificadoInspecao& form, SelecaoLotes selecao,
                  std::string_view tipo_documento, TagsCarimbo tags) {
  if (selecao == SelecaoLotes::TodaSelecao && form.Q_Relatorio->IsEmpty()) return;
  TQuery q(kDataBase);
  q.SQL.Add("BEGIN");
  q.SQL.Add(ComTag("FOR REG IN (SELECT", tags.select, "LE.ID_LOTE_ENTRADA"));
  JuncaoLotesEntrada(q);
  if (selecao == SelecaoLotes::TodaSelecao) {
    // The first closing parenthesis ends the IN subquery and the second ends the cursor opened at
    // FOR REG IN. The other branch has no subquery and closes only the cursor.
    q.SQL.Add(
        "               AND IP.SEQUENCIAL_PEDIDO IN (select numero from zumar.clausula_in where "
        "chave = 0))");
  } else {
    q.SQL.Add("               AND IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");
    q.SQL.Add("               AND IP.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)");
  }
  q.SQL.Add(" LOOP");
  q.SQL.Add(ComTag("   UPDATE", tags.update, "ZUMAR_PCP.LOTE_ENTRADA"));
  q.SQL.Add("      SET TIPO_DOCUMENTO = :TIPO_DOCUMENTO,");
  q.SQL.Add("          NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO");
  q.SQL.Add("    WHERE ID_LOTE_ENTRADA = REG.ID_LOTE_ENTRADA;");
  q.SQL.Add(" END LOOP;");
  q.SQL.Add("END;");
  // These two placeholders exist only in the LinhaAtual text, while the document type and number
  // are bound for both selections.
  if (selecao == SelecaoLotes::LinhaAtual) {
    q.ParamByName("SEQUENCIAL_PEDIDO")
        .SetAsInteger(ColunaInteger(*form.Q_Relatorio, "SEQUENCIAL_PEDIDO"));
    q.ParamByName("SEQUENCIAL_PRODUTO")
        .SetAsInteger(ColunaInteger(*form.Q_Relatorio, "SEQUENCIAL_PRODUTO"));
  }
  q.ParamByName("TIPO_DOCUMENTO").SetAsString(tipo_documento);
  q.ParamByName("NUMERO_DOCUMENTO").SetAsInteger(form.NumeroCertificado);
  q.ExecSQL();
}

void QuebraPagina(forms::TRDprint& rd, PaginaImpressao& pagina, const std::function<void()>& rodape,
                  std::optional<PosicaoContinua> continua) {
  // The lower block runs while linha_atual and the totals still describe the finished page.
  // Clearing them earlier would make a block that prints page totals show zeros.
  if (rodape) rodape();
  if (continua)
    Escreve(rd, continua->linha.value_or(pagina.linha_atual), continua->coluna, "CONTINUA...",
            continua->fonte);
  pagina.linha_atual = pagina.linha_inicial;
  rd.NovaPagina();
  pagina.quantidade = 0;
  pagina.peso = 0;
}

// Does not test for a full body or move linha_atual: the caller breaks the page beforehand and
// advances the line afterwards, or the next row overprints this one.
void ImprimeLinhaProduto(forms::TRDprint& rd, forms::TQuery& linhas, PaginaImpressao& pagina,
                         const ColunasProduto& colunas, const NomesProduto& nomes) {
  const int l = pagina.linha_atual;
  const double quantidade = ColunaFloat(linhas, nomes.quantidade);
  const double peso = ColunaFloat(linhas, nomes.peso);
  auto descricao = Coluna(linhas, nomes.descricao);
  if (colunas.largura_descricao > 0) descricao = Utf8Left(descricao, colunas.largura_descricao);
  Escreve(rd, l, colunas.descricao, descricao, colunas.fonte_descricao);
  Escreve(rd, l, colunas.peso, FormataPeso(peso, colunas.largura_peso), colunas.fonte_valores);
  Escreve(rd, l, colunas.quantidade, FormataQuantidade(quantidade, colunas.largura_quantidade),
          colunas.fonte_valores);
  auto natureza = Coluna(linhas, nomes.natureza);
  if (colunas.largura_natureza > 0) natureza = Utf8Left(natureza, colunas.largura_natureza);
  Escreve(rd, l, colunas.natureza, natureza, colunas.fonte_valores);
  // The totals take the values as read, not the rounded figures printed, so rounding does not
  // build up over the rows.
  pagina.Soma(quantidade, peso);
}

std::string ObservacaoCompacta(TF_CertificadoInspecao& form, JuncaoObservacao juncao) {
  std::string texto;
  if (juncao == JuncaoObservacao::SoMemo) {
    texto = Trim(Texto(*form.Memo1));
  } else {
    const std::string separador = juncao == JuncaoObservacao::ComBranco ? " " : "";
    // Each source is trimmed on its own, so blanks at their edges do not add to the separator.
    // With SemSeparador the last word of one source touches the first word of the next.
    texto = Trim(Texto(*form.edObsGeral)) + separador + Trim(Texto(*form.Memo1)) + separador +
            Trim(Texto(*form.DBMemo1));
  }
  texto = JuntaLinhas(texto);
  // The trimmed copy serves only the test, which keeps a blank observation from printing as a lone
  // "OBS: ".
  if (!Trim(texto).empty()) texto = "OBS: " + texto;
  return texto;
}

std::string RetiraFatia(std::string& texto, int largura) {
  auto fatia = Utf8Left(texto, largura);
  // The slice is measured in characters but erased by its size in bytes, so accented letters stay
  // whole. Two characters of "AÇÃO" take three bytes in UTF-8 and leave "ÃO".
  texto.erase(0, fatia.size());
  return fatia;
}

// Takes observacao by value and consumes its own copy, leaving the caller's text intact. The loop
// ends only when that copy is empty, so largura must be above zero for each pass to remove
// something.
void ImprimeObservacao(forms::TRDprint& rd, PaginaImpressao& pagina, std::string observacao,
                       int largura, int coluna, char preenchimento,
                       const std::function<void()>& quebra) {
  while (!observacao.empty()) {
    // Tested before each slice, so a long observation can span several pages. With an empty quebra
    // the lines simply continue below the body.
    if (pagina.Cheia() && quebra) quebra();
    auto fatia = RetiraFatia(observacao, largura);
    if (preenchimento != '\0') {
      // Only the last slice can be short. With 130 characters and largura 60 the slices are 60, 60
      // and 10, and the last gets 50 fillers.
      fatia += RepeteCaractere(preenchimento, largura - static_cast<int>(Utf8Length(fatia)));
    }
    ImpF(rd, pagina.linha_atual, coluna, fatia);
    ++pagina.linha_atual;
  }
}

void ImprimeObservacaoMemo(forms::TRDprint& rd, PaginaImpressao& pagina, std::string_view texto,
                           int coluna, int limiar_terceira, const std::function<void()>& quebra) {
  // A limiar_terceira of 0 falls back to 2 * 126 = 252. With 300 instead, a text of 260 characters
  // prints two lines and its tail is dropped.
  ImprimeLinhasObservacao(rd, pagina, FatiasObservacaoAntiga(texto, 126, 3, limiar_terceira),
                          coluna, forms::kFonteNormal, quebra);
}

// The text is passed by reference so that successive calls print successive slices. With largura
// 10, "ABC" prints as "ABCXXXXXXX" and is left empty, and the next call prints ten "X". No
// full-body test is made here.
void ImprimeFatiaPreenchida(forms::TRDprint& rd, PaginaImpressao& pagina, std::string& texto,
                            int largura, int coluna) {
  const auto tamanho = static_cast<int>(Utf8Length(texto));
  if (tamanho < largura) texto += RepeteTexto("X", largura - tamanho);
  const auto fatia = RetiraFatia(texto, largura);
  ImpF(rd, pagina.linha_atual, coluna, TrocaQuebrasLinha(Trim(fatia)));
  ++pagina.linha_atual;
}

void PreencheCorpo(forms::TRDprint& rd, PaginaImpressao& pagina, int coluna, std::string_view linha,
                   forms::TFonte fonte) {
  while (pagina.linha_atual - pagina.linha_inicial < pagina.linhas_corpo) {
    ImpF(rd, pagina.linha_atual, coluna, linha, fonte);
    ++pagina.linha_atual;
  }
}

void ImprimeDataExtenso(forms::TRDprint& rd, TDateTime data, const PosicoesData& p, FormatoAno ano,
                        FonteEscrita fonte) {
  // No date (an empty selection, an invoice not yet issued) reads as day 0,
  // "30 Dezembro 1899": its place stays empty instead.
  if (data.value <= 0) return;
  TDataHoraPartes partes;
  // The date is split only to get the month number for NomeMes; day and year come from format
  // masks.
  DecompoeDataHora(partes, data);
  Escreve(rd, p.linha_dia, p.coluna_dia, FormatDateTime("DD", data), fonte);
  Escreve(rd, p.linha_mes, p.coluna_mes, NomeMes(partes.Mes), fonte);
  Escreve(rd, p.linha_ano, p.coluna_ano,
          FormatDateTime(ano == FormatoAno::Completo ? "YYYY" : "YY", data), fonte);
}

std::string RazaoSocialEmpresaFixa() {
  TQuery q(kDataBase);
  q.SQL.Add("Select Razao_Social");
  q.SQL.Add("  from zumar_fis.empresa");
  q.SQL.Add(" where codigo_empresa = 3");
  q.Open();
  if (q.IsEmpty()) return {};
  q.First();
  return q.FieldByName("Razao_Social").AsString();
}

std::optional<RemetenteEmbarcador> PartesCidadeMinduro(std::string_view remetente) {
  const auto planta = LeDadosMinduro();
  // The empty test keeps an empty sender from matching a town that is not set. The comparison is
  // exact, so case and surrounding blanks count, and company 3 is queried only after a match.
  if (planta.cidade.empty() || remetente != planta.cidade) return std::nullopt;
  return RemetenteEmbarcador{RazaoSocialEmpresaFixa(), planta.razao_social};
}

TDateTime DataFaturamento(TF_CertificadoInspecao& form) {
  // Read outside the try, so a dataset error here passes unchanged instead of being reported as a
  // billing date failure.
  const auto empresa = Coluna(*form.Q_Relatorio, "CODIGO_EMPRESA");
  const std::string falha = "Não foi possível obter a data de faturamento da empresa " + empresa;
  try {
    TQuery q(kDataBase);
    q.SQL.Add(
        "SELECT Zumar_ven.pkg_nota_saida.data_faturamento(:CODIGO_EMPRESA) Data_Faturamento "
        "  FROM dual ");
    q.ParamByName("CODIGO_EMPRESA").SetAsFloat(std::atof(empresa.c_str()));
    q.Open();
    if (!q.IsEmpty()) {
      q.First();
      auto& campo = q.FieldByName("Data_Faturamento");
      // A missing row or a null date falls through to the throw at the end. That one sits outside
      // the try, so its message is not wrapped a second time.
      if (!campo.IsNull()) return campo.AsDateTime();
    }
  } catch (const std::exception& erro) {
    throw Exception(falha + ": " + erro.what());
  }
  throw Exception(falha + ".");
}

TDateTime DataEmissaoOuFaturamento(TF_CertificadoInspecao& form) {
  const double data = form.edit_data_emissao->Date();
  // The billing date is looked up only when no date was typed, so a typed date also avoids the
  // exception DataFaturamento may raise.
  return data > 0 ? TDateTime(data) : DataFaturamento(form);
}

TDateTime DataEmissaoOuRelatorio(TF_CertificadoInspecao& form) {
  const double data = form.edit_data_emissao->Date();
  return data > 0 ? TDateTime(data) : ColunaData(*form.Q_Relatorio, "DATA_EMISSAO");
}

std::string ConsignatarioImpresso(TF_CertificadoInspecao& form, std::string_view sem_diversos) {
  auto edit = Texto(*form.edit_consignatario);
  // The edit is tested without trimming, so a single typed blank already overrides both "DIVERSOS"
  // and the fallback. EditPreenchidoOuColuna treats such text as empty.
  if (!edit.empty()) return edit;
  return form.ImprimeDiversos ? "DIVERSOS" : std::string(sem_diversos);
}

std::string DestinoImpresso(TF_CertificadoInspecao& form, std::string_view sem_diversos) {
  auto edit = Texto(*form.edit_destino);
  if (!edit.empty()) return edit;
  return form.ImprimeDiversos ? "DIVERSOS" : std::string(sem_diversos);
}

void GuardaValoresLinha(TF_CertificadoInspecao& form, std::string_view consignatario,
                        std::string_view destino, const PaginaImpressao& pagina) {
  Atribui(*form.ConsignatarioInicial, consignatario);
  Atribui(*form.DestinoInicial, destino);
  // These are copies of the running totals, so the form keeps the last row's figures after
  // QuebraPagina clears pagina.
  form.QuantidadeAcumulada = pagina.quantidade;
  form.PesoAcumulado = pagina.peso;
  VerificaDiversos(form);
}

std::string Desdobramento(TF_CertificadoInspecao& form, const forms::TEdit& edit,
                          const char* coluna) {
  // A checked box decides alone: an empty edit then prints as empty and does not fall back to the
  // column.
  return form.CheckBox2->Checked() ? Texto(edit) : Coluna(*form.Q_Relatorio, coluna);
}

std::string Desdobramento(TF_CertificadoInspecao& form, const forms::TEdit& edit,
                          const ColunasLinha& linha, const char* coluna) {
  return form.CheckBox2->Checked() ? Texto(edit) : linha[coluna];
}

namespace {

// Shared by both OrigemRelatorio overloads. An empty origem with marca "ABC" and sif "12" gives
// "ABC - S.I.F 12". The callers read both columns in advance, so SIF must exist even when the
// origin is filled.
std::string Origem(const std::string& origem, std::string_view marca, const std::string& sif) {
  return origem.empty() ? std::string(marca) + " - S.I.F " + sif : origem;
}

// NOTAS has already been read by the caller, so the column is needed even when the edit overrides
// it.
std::string Notas(TF_CertificadoInspecao& form, const std::string& notas_linha) {
  auto notas = Texto(*form.edit_notas);
  return notas.empty() ? notas_linha : notas;
}

}  // namespace

std::string OrigemRelatorio(TF_CertificadoInspecao& form, std::string_view marca) {
  auto& r = *form.Q_Relatorio;
  return Origem(Coluna(r, "ESTABELECIMENTO_ORIGEM"), marca, Coluna(r, "SIF"));
}

std::string OrigemRelatorio(const ColunasLinha& linha, std::string_view marca) {
  return Origem(linha["ESTABELECIMENTO_ORIGEM"], marca, linha["SIF"]);
}

std::string EditPreenchidoOuColuna(TF_CertificadoInspecao& form, const forms::TEdit& edit,
                                   const char* coluna) {
  auto texto = Texto(edit);
  // Trimming only decides which source is used; typed text is returned with its blanks.
  return Trim(texto).empty() ? Coluna(*form.Q_Relatorio, coluna) : texto;
}

std::string NotasImpressas(TF_CertificadoInspecao& form) {
  return Notas(form, Coluna(*form.Q_Relatorio, "NOTAS"));
}

std::string NotasImpressas(TF_CertificadoInspecao& form, const ColunasLinha& linha) {
  return Notas(form, linha["NOTAS"]);
}

std::string TemperaturaImpressa(const TF_CertificadoInspecao& form) {
  return Texto(*form.edGrau1) + " " + Texto(*form.edGrau2);
}

std::optional<std::string> HoraLacreImpressa(const TF_CertificadoInspecao& form) {
  const double hora = form.AdrockDateTimeEdit3->Time();
  // Zero stands for no time, so a seal closed exactly at midnight also returns nothing.
  if (hora == 0) return std::nullopt;
  return FormatDateTime(BrazilianFormat().short_time_format, TDateTime(hora));
}

std::optional<std::string> HoraLacreLongaImpressa(const TF_CertificadoInspecao& form) {
  const double hora = form.AdrockDateTimeEdit3->Time();
  if (hora == 0) return std::nullopt;
  return FormatDateTime(BrazilianFormat().long_time_format, TDateTime(hora));
}

std::string ViasImpressas(const TF_CertificadoInspecao& form) {
  return FormatFloat("00", form.edVias->Value());
}

std::string FormataAlinhado(std::string_view mascara, double valor, int largura) {
  return CompletaBrancos(FormatFloat(mascara, valor), largura);
}

std::string FormataPeso(double peso, int largura) {
  return FormataAlinhado(",0.000", peso, largura);
}

std::string FormataQuantidade(double quantidade, int largura) {
  return FormataAlinhado(",0.00", quantidade, largura);
}

std::string CortaAntes(std::string_view texto, int coluna, int proxima) {
  // With coluna 10 and proxima 30, 19 characters remain, filling columns 10 to 28 and leaving 29
  // blank. When the next item starts at or before coluna + 1, the limit is held at 0 and nothing
  // is left to print.
  return Utf8Left(texto, std::max(0, proxima - coluna - 1));
}

}  // namespace zumar
