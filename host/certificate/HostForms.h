#pragma once
// The host's certificate forms on the ERP database: every component the print
// routines read, the shared text report of the two report components, and the
// preparation the host does before it calls a print entry point (the IN-list
// of the chosen orders under key 0, the report rows, the company, its print
// parameters, the inspection numbers and the plain fields).
//
// Ownership: a form owns its components and its report; its queries run on
// the host's database registered under `nome_base` (the host binds it to its
// connection). Threads: one thread. Errors: the preparation throws
// EDatabaseError from the dataset layer; nothing is committed.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/certificate/HostComponents.h"
#include "host/certificate/RDprintHost.h"
#include "host/certificate/TextReport.h"
#include "zumar/certificate_forms.h"

namespace zumar::host {

class CertificadoInspecaoHost final : public TF_CertificadoInspecao {
 public:
  explicit CertificadoInspecaoHost(std::string_view nome_base);
  CertificadoInspecaoHost(const CertificadoInspecaoHost&) = delete;
  CertificadoInspecaoHost& operator=(const CertificadoInspecaoHost&) = delete;

  TextReport relatorio;
  QueryHost empresa, relatorio_linhas, pedidos, verifica_imprime_dados, sif;
  RDprintHost rdprint1, rdprint2;
  DBGridHost grid_pedidos;
  RadioGroupHost documentos;
  EditHost serie{"0"}, grau2{"GRAUS"}, grau1{"0"}, notas, consignatario, destino;
  NumEditHost vias;
  CheckBoxHost imprime_validade, desdobramento;
  TimeEditHost hora_lacre;
  EditHost ponto_embarque, marca, estabelecimento_origem, remetente_transf, embarcador_transf,
      sif_edit;
  DBMemoHost observacao_pedido;
  MemoHost observacoes;
  EditHost obs_geral, embarcador, remetente;
  DateEditHost data_emissao;
  CampoTextoHost consignatario_referencia, consignatario_atual, destino_referencia, destino_atual,
      consignatario_inicial, destino_inicial;
};

class CertificadoInspecaoAvulsaHost final : public TF_CertificadoInspecaoAvulsa {
 public:
  explicit CertificadoInspecaoAvulsaHost(std::string_view nome_base);
  CertificadoInspecaoAvulsaHost(const CertificadoInspecaoAvulsaHost&) = delete;
  CertificadoInspecaoAvulsaHost& operator=(const CertificadoInspecaoAvulsaHost&) = delete;

  TextReport relatorio;
  EditHost consignatario, meio_transporte{"PLACA: "}, destino, hora_lacre{"00:00:00"}, numero_lacre,
      vias{"03"};
  QueryHost itens;
  RDprintHost rdprint1;
  EditHost serie{"1"}, nota_fiscal;
  QueryHost empresa;
  EditHost grau1{"0"}, grau2{"GRAUS"}, ponto_embarque, remetente, estabelecimento_origem,
      embarcador;
  MemoHost observacao;
};

// What the user chose on the form before printing.
struct EscolhaImpressao {
  std::vector<std::int64_t> pedidos;  // order numbers (SEQUENCIAL_PEDIDO)
  std::int32_t numero_certificado = 1;
  std::int32_t documento = 1;  // AdrockRadioGroup1.ItemIndex
  double vias = 3;
  std::int32_t deslocamento_coluna = 0;
};

// Fills ZUMAR.CLAUSULA_IN key 0 with the orders, locks their entry lots until
// the transaction ends (a second print station on the same orders waits),
// opens the form's datasets on them, selects every order in the grid, sets the plain fields as the
// host does before a print, and opens the report on RDprint1.
void PreparaCertificado(CertificadoInspecaoHost& form, const EscolhaImpressao& escolha);

// The stand-alone form: the typed items of ZUMAR_VEN.TEMP_CERTIFICADO_AVULSA,
// the company of the first order chosen (or company 1), the report opened.
void PreparaCertificadoAvulso(CertificadoInspecaoAvulsaHost& form, const EscolhaImpressao& escolha);

}  // namespace zumar::host
