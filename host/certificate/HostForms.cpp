#include "host/certificate/HostForms.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

#include "platform/base/Variant.h"

namespace zumar::host {
namespace {

constexpr std::int32_t kColunasPagina = 160;

constexpr const char* kPedidosEscolhidos = "(SELECT NUMERO FROM ZUMAR.CLAUSULA_IN WHERE CHAVE = 0)";

void DefineSQL(QueryHost& query, std::initializer_list<std::string> linhas) {
  auto& q = query.Dataset();
  q.Close();
  q.SQL.Clear();
  for (const auto& linha : linhas) q.SQL.Add(linha);
}

void Executa(std::string_view base, std::initializer_list<std::string> linhas,
             std::initializer_list<std::pair<const char*, Variant>> valores) {
  zumar::TQuery q(base);
  for (const auto& linha : linhas) q.SQL.Add(linha);
  for (const auto& [nome, valor] : valores) q.ParamByName(nome).SetValue(valor);
  q.ExecSQL();
}

// The orders chosen, each once, in the order first chosen: an order picked
// twice is still one order of the document.
std::vector<std::int64_t> PedidosUnicos(const std::vector<std::int64_t>& pedidos) {
  std::vector<std::int64_t> unicos;
  for (const auto pedido : pedidos) {
    if (std::find(unicos.begin(), unicos.end(), pedido) == unicos.end()) unicos.push_back(pedido);
  }
  return unicos;
}

// The host's IN-list of the orders chosen, under key 0.
void GravaClausulaIn(std::string_view base, const std::vector<std::int64_t>& pedidos) {
  Executa(base, {"DELETE FROM ZUMAR.CLAUSULA_IN WHERE CHAVE = 0"}, {});
  for (const auto pedido : pedidos) {
    Executa(base, {"INSERT INTO ZUMAR.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, :NUMERO)"},
            {{"NUMERO", Variant(static_cast<double>(pedido))}});
  }
}

// Locks the entry lots of the chosen orders, in their id order, until the
// print's transaction ends. A second print station printing any of these
// orders waits here, before it reads anything, and then reads what the first
// one wrote: every lot keeps the document of one print, and two stations never
// take the same lots in crossed order (which the server would end by refusing
// one of them).
void ReservaLotes(std::string_view base) {
  zumar::TQuery q(base);
  for (const auto* linha :
       {"SELECT LE.ID_LOTE_ENTRADA",
        "  FROM ZUMAR_VEN.ITEM_PEDIDO IP, ZUMAR_VEN.ITEM_PEDIDO_LOTE IPL,",
        "       ZUMAR_PCP.LOTE_ENTRADA LE",
        " WHERE IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO",
        "   AND IPL.ID_ITEM_PEDIDO_LOTE = LE.ID_ITEM_PEDIDO_LOTE",
        "   AND IP.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM ZUMAR.CLAUSULA_IN WHERE CHAVE = 0)",
        " ORDER BY LE.ID_LOTE_ENTRADA", "   FOR UPDATE OF LE.ID_LOTE_ENTRADA"}) {
    q.SQL.Add(linha);
  }
  q.Open();
  q.Close();
}

// Only an invoice in one of these states is the order's invoice: a cancelled
// one was replaced by another, or the goods never left.
constexpr const char* kNotaValida = "SITUACAO IN ('G', 'I')";

// One row per product line of the chosen orders, whatever the number of
// invoices an order had: the invoice data come from each order's last valid
// invoice, the numbers printed from the valid invoices of the whole selection.
// The order of the rows is total (down to the item), so that every engine
// prints the same page.
void AbreRelatorio(QueryHost& query) {
  const std::string in = kPedidosEscolhidos;
  const std::string valida = kNotaValida;
  DefineSQL(query,
            {"SELECT P.SEQUENCIAL_PEDIDO, IP.SEQUENCIAL_PRODUTO,",
             "       PROD.DESCRICAO_CERTIFICADO DESCRICAO, IP.PESO, IP.QUANTIDADE,",
             "       PROD.ESPECIE_VOLUME NATUREZA_VOLUME, PROD.UNIDADE EMBALAGEM,",
             "       IP.QUANTIDADE NUMERO_VOLUMES, IP.QUANTIDADE QTDE_ITEM_NOTA,",
             "       DECODE(QTD.CLIENTES, 1, CLI.RAZAO_SOCIAL, 'DIVERSOS') CONSIGNATARIO,",
             "       DECODE(QTD.CLIENTES, 1, CLI.CIDADE || '-' || CLI.UF, 'DIVERSOS') DESTINO,",
             "       DECODE(NF.PRIMEIRA, NF.ULTIMA, TO_CHAR(NF.PRIMEIRA),",
             "              NF.PRIMEIRA || ' a ' || NF.ULTIMA) NOTAS,",
             "       E.RAZAO_SOCIAL REMETENTE, E.RAZAO_SOCIAL EMBARCADOR,",
             "       E.CIDADE || '-' || E.UF PONTO_EMBARQUE, N.MARCA,",
             "       E.ESTABELECIMENTO_ORIGEM, PROD.SIF, E.SIF SIF_EMPRESA, E.NOME_FANTASIA,",
             "       'RODOVIÁRIO' MEIO_TRANSPORTE, R.NUMERO_LACRE, '00:00' HORA_LACRE,",
             "       P.OBSERVACAO_CERTIFICADO, E.CIDADE || '-' || E.UF CIDADE,",
             "       R.PLACA_VEICULO, R.PLACA_VEICULO PLACAS, N.DATA_EMISSAO,",
             "       P.CODIGO_EMPRESA, '' PRODUCAO_VALIDADE_PRODUTO",
             "  FROM ZUMAR_VEN.PEDIDO P, ZUMAR_VEN.ITEM_PEDIDO IP, ZUMAR_VEN.PRODUTO PROD,",
             "       ZUMAR_FIN.CLIENTE CLI, ZUMAR_FIS.EMPRESA E, ZUMAR_VEN.ROMANEIO R,",
             "       (SELECT NS.SEQUENCIAL_PEDIDO, NS.MARCA, NS.DATA_EMISSAO",
             "          FROM ZUMAR_MAT.NOTA_SAIDA NS",
             "         WHERE NS.SEQUENCIAL_NOTA_SAIDA IN",
             "               (SELECT MAX(V.SEQUENCIAL_NOTA_SAIDA) FROM ZUMAR_MAT.NOTA_SAIDA V",
             "                 WHERE V.SEQUENCIAL_PEDIDO IN " + in,
             "                   AND V." + valida,
             "                 GROUP BY V.SEQUENCIAL_PEDIDO)) N,",
             "       (SELECT COUNT(DISTINCT CODIGO_CLIENTE) CLIENTES FROM ZUMAR_VEN.PEDIDO",
             "         WHERE SEQUENCIAL_PEDIDO IN " + in + ") QTD,",
             "       (SELECT MIN(NOTA_SAIDA) PRIMEIRA, MAX(NOTA_SAIDA) ULTIMA",
             "          FROM ZUMAR_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO IN " + in,
             "           AND " + valida + ") NF",
             " WHERE P.SEQUENCIAL_PEDIDO IN " + in,
             "   AND IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO",
             "   AND PROD.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO",
             "   AND CLI.CODIGO_CLIENTE (+) = P.CODIGO_CLIENTE",
             "   AND E.CODIGO_EMPRESA = P.CODIGO_EMPRESA",
             "   AND R.SEQUENCIAL_ROMANEIO (+) = P.SEQUENCIAL_ROMANEIO",
             "   AND N.SEQUENCIAL_PEDIDO (+) = P.SEQUENCIAL_PEDIDO",
             " ORDER BY P.SEQUENCIAL_PEDIDO, IP.SEQUENCIAL_PRODUTO, IP.SEQUENCIAL_ITEM_PEDIDO"});
  query.Open();
}

void AbrePedidos(QueryHost& query) {
  DefineSQL(query, {"SELECT P.SEQUENCIAL_PEDIDO, P.OBSERVACAO_CERTIFICADO, P.CODIGO_EMPRESA",
                    "  FROM ZUMAR_VEN.PEDIDO P",
                    " WHERE P.SEQUENCIAL_PEDIDO IN " + std::string(kPedidosEscolhidos),
                    " ORDER BY P.SEQUENCIAL_PEDIDO"});
  query.Open();
}

void AbreEmpresa(QueryHost& query, std::int64_t codigo_empresa) {
  DefineSQL(query, {"SELECT CODIGO_EMPRESA, CIDADE || '-' || UF CIDADE,",
                    "       CIDADE || '-' || UF DESCRICAO_CIDADE, RAZAO_SOCIAL NOME_EMPRESA, SIF",
                    "  FROM ZUMAR_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"});
  query.Dataset()
      .ParamByName("CODIGO_EMPRESA")
      .SetValue(Variant(static_cast<double>(codigo_empresa)));
  query.Open();
}

// The company's print parameters; a company without them prints the plain
// layout (no certificate data block, freight not added).
void AbreParametrosImpressao(QueryHost& query, std::int64_t codigo_empresa) {
  DefineSQL(query,
            {"SELECT NVL(MAX(IMPRIME_DADOS_CERTIFICADO), 0) IMPRIME_DADOS_CERTIFICADO,",
             "       NVL(MAX(SOMA_FRETE_NOTA), 0) SOMA_FRETE_NOTA",
             "  FROM ZUMAR_VEN.PARAMETRO_CERTIFICADO", " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"});
  query.Dataset()
      .ParamByName("CODIGO_EMPRESA")
      .SetValue(Variant(static_cast<double>(codigo_empresa)));
  query.Open();
}

void AbreSif(QueryHost& query) {
  DefineSQL(query,
            {"SELECT DISTINCT LE.CODIGO_SIF SIF",
             "  FROM ZUMAR_VEN.ITEM_PEDIDO IP, ZUMAR_VEN.ITEM_PEDIDO_LOTE IPL,",
             "       ZUMAR_PCP.LOTE_ENTRADA LE",
             " WHERE IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO",
             "   AND IPL.ID_ITEM_PEDIDO_LOTE = LE.ID_ITEM_PEDIDO_LOTE",
             "   AND IP.SEQUENCIAL_PEDIDO IN " + std::string(kPedidosEscolhidos), " ORDER BY 1"});
  query.Open();
}

}  // namespace

CertificadoInspecaoHost::CertificadoInspecaoHost(std::string_view nome_base)
    : empresa(nome_base),
      relatorio_linhas(nome_base),
      pedidos(nome_base),
      verifica_imprime_dados(nome_base),
      sif(nome_base),
      rdprint1("RDprint1", relatorio, ProjetoRDprint1()),
      rdprint2("RDprint2", relatorio, ProjetoRDprint2()),
      grid_pedidos(pedidos),
      observacao_pedido(pedidos, "OBSERVACAO_CERTIFICADO") {
  Q_Empresa = &empresa;
  RDprint1 = &rdprint1;
  Q_Relatorio = &relatorio_linhas;
  DBGrid2 = &grid_pedidos;
  Q_Pedidos = &pedidos;
  Q_Verifica_Imprime_Dados = &verifica_imprime_dados;
  Q_SIF = &sif;
  RDprint2 = &rdprint2;
  AdrockRadioGroup1 = &documentos;
  edSerie = &serie;
  edGrau2 = &grau2;
  edVias = &vias;
  edGrau1 = &grau1;
  edit_notas = &notas;
  edit_consignatario = &consignatario;
  edit_destino = &destino;
  CheckBox1 = &imprime_validade;
  AdrockDateTimeEdit3 = &hora_lacre;
  edtPontoEmbarque = &ponto_embarque;
  edtMarca = &marca;
  edtEstabelecimentoOrigem = &estabelecimento_origem;
  edtRemetente = &remetente_transf;
  edtEmbarcador = &embarcador_transf;
  CheckBox2 = &desdobramento;
  EdtSIF = &sif_edit;
  DBMemo1 = &observacao_pedido;
  Memo1 = &observacoes;
  edObsGeral = &obs_geral;
  edit_embarcador = &embarcador;
  edit_remetente = &remetente;
  edit_data_emissao = &data_emissao;
  ConsignatarioReferencia = &consignatario_referencia;
  ConsignatarioAtual = &consignatario_atual;
  DestinoReferencia = &destino_referencia;
  DestinoAtual = &destino_atual;
  ConsignatarioInicial = &consignatario_inicial;
  DestinoInicial = &destino_inicial;
}

CertificadoInspecaoAvulsaHost::CertificadoInspecaoAvulsaHost(std::string_view nome_base)
    : itens(nome_base), rdprint1("RDprint1", relatorio, ProjetoRDprint1()), empresa(nome_base) {
  Edit2 = &consignatario;
  Edit3 = &meio_transporte;
  Edit4 = &destino;
  Edit5 = &hora_lacre;
  Edit6 = &numero_lacre;
  Edit7 = &vias;
  Q_Certificado_Avulsa = &itens;
  RDprint1 = &rdprint1;
  Edit9 = &serie;
  Edit8 = &nota_fiscal;
  Q_Empresa = &empresa;
  Edit10 = &grau1;
  Edit11 = &grau2;
  Edit12 = &ponto_embarque;
  Edit13 = &remetente;
  Edit14 = &estabelecimento_origem;
  Edit15 = &embarcador;
  Memo1 = &observacao;
}

void PreparaCertificado(CertificadoInspecaoHost& form, const EscolhaImpressao& escolha) {
  const auto base = form.relatorio_linhas.Dataset().DatabaseName;
  const auto pedidos_escolhidos = PedidosUnicos(escolha.pedidos);
  GravaClausulaIn(base, pedidos_escolhidos);
  ReservaLotes(base);
  AbreRelatorio(form.relatorio_linhas);
  AbrePedidos(form.pedidos);
  auto& pedidos = form.pedidos.Dataset();
  form.grid_pedidos.selecionadas.clear();
  for (int i = 1; i <= pedidos.RecordCount(); ++i) form.grid_pedidos.selecionadas.push_back(i);
  pedidos.First();
  const std::int64_t empresa =
      pedidos.IsEmpty() ? 1 : pedidos.FieldByName("CODIGO_EMPRESA").AsLargeInt();
  AbreEmpresa(form.empresa, empresa);
  AbreParametrosImpressao(form.verifica_imprime_dados, empresa);
  AbreSif(form.sif);

  form.documentos.indice = escolha.documento;
  form.vias.SetValue(escolha.vias);
  form.DeslocamentoColuna = escolha.deslocamento_coluna;
  form.NumeroCertificado = escolha.numero_certificado;
  form.ContadorDiversos = static_cast<std::int32_t>(pedidos_escolhidos.size());
  form.LayoutDozeLinhas = 0;
  form.DiversosDefinido = false;
  form.ImprimeDiversos = false;

  // The references and totals of the whole selection; under the billing
  // method "METODO_C" the routines replace them with their own.
  auto& linhas = form.relatorio_linhas.Dataset();
  double quantidade = 0, peso = 0;
  for (linhas.First(); !linhas.Eof(); linhas.Next()) {
    quantidade += linhas.FieldByName("QUANTIDADE").AsFloat();
    peso += linhas.FieldByName("PESO").AsFloat();
  }
  linhas.First();
  form.QuantidadeTotal = quantidade;
  form.PesoTotal = peso;
  const bool vazio = linhas.IsEmpty();
  form.consignatario_referencia.Atribui(
      vazio ? "" : linhas.FieldByName("CONSIGNATARIO").AsString().c_str());
  form.destino_referencia.Atribui(vazio ? "" : linhas.FieldByName("DESTINO").AsString().c_str());
  // The layouts reach past the design width (column 152 on RDprint1, 132 on
  // RDprint2): the page is opened wide enough for every one of them.
  form.rdprint1.SetTamanhoQteColunas(kColunasPagina);
  form.rdprint2.SetTamanhoQteColunas(kColunasPagina);
  form.rdprint1.AbreRelatorio();
}

void PreparaCertificadoAvulso(CertificadoInspecaoAvulsaHost& form,
                              const EscolhaImpressao& escolha) {
  DefineSQL(form.itens, {"SELECT DESCRICAO, PESO, VOLUME, NATUREZA",
                         "  FROM ZUMAR_VEN.TEMP_CERTIFICADO_AVULSA"});
  form.itens.Open();
  AbreEmpresa(form.empresa, 1);
  char vias[8];
  std::snprintf(vias, sizeof vias, "%02d", static_cast<int>(escolha.vias));
  form.vias.SetText(vias);
  form.rdprint1.AbreRelatorio();
}

}  // namespace zumar::host
