// The cargo-insurance endorsement contract (unit U_AverbacaoSeguroATM):
// endorsement of CT-e and NF-e documents and of single shipments, the list of
// errors and a mail operation. Every parameter and result is a string.

#include "services/partners/Partners.h"

namespace zumar::partners {

namespace {

using namespace soap;

// usuario, senha and codatm lead all seven operations of this contract, so each call brings them
// itself. The document travels as one string in xmlCTe.
constexpr Param kaverbaCTeParams[] = {
    {"usuario", Ref(FieldKind::String)},
    {"senha", Ref(FieldKind::String)},
    {"codatm", Ref(FieldKind::String)},
    {"xmlCTe", Ref(FieldKind::String)},
};
// Entry for entry the same as kaverbaCTeParams; with a table of its own, either operation can gain
// a parameter without the other following.
constexpr Param kaverbaCTe20Params[] = {
    {"usuario", Ref(FieldKind::String)},
    {"senha", Ref(FieldKind::String)},
    {"codatm", Ref(FieldKind::String)},
    {"xmlCTe", Ref(FieldKind::String)},
};
// Differs from the CTe table only in the last name, xmlNFe for xmlCTe. That name is plain text to
// the compiler, so a mix-up between the two tables would still build.
constexpr Param kaverbaNFeParams[] = {
    {"usuario", Ref(FieldKind::String)},
    {"senha", Ref(FieldKind::String)},
    {"codatm", Ref(FieldKind::String)},
    {"xmlNFe", Ref(FieldKind::String)},
};
constexpr Param kaverbaNFe20Params[] = {
    {"usuario", Ref(FieldKind::String)},
    {"senha", Ref(FieldKind::String)},
    {"codatm", Ref(FieldKind::String)},
    {"xmlNFe", Ref(FieldKind::String)},
};
// All 49 entries are strings, amounts and dates included: ValorMercadoria or DataEmissao takes
// whatever text the caller gives, and no number or date format is fixed here, so the caller has to
// format before the call. The names are contract text, so ValorContainner and the rest keep their
// exact letters even if a C++ variable that feeds them is spelled otherwise.
constexpr Param kaverbaATMParams[] = {
    {"usuario", Ref(FieldKind::String)},
    {"senha", Ref(FieldKind::String)},
    {"codatm", Ref(FieldKind::String)},
    {"Serie", Ref(FieldKind::String)},
    {"Numero", Ref(FieldKind::String)},
    {"UFOrigem", Ref(FieldKind::String)},
    {"UFDestino", Ref(FieldKind::String)},
    {"Urbano", Ref(FieldKind::String)},
    {"TipoMercadoria", Ref(FieldKind::String)},
    {"ValorMercadoria", Ref(FieldKind::String)},
    {"Placa", Ref(FieldKind::String)},
    {"CodigoLiberacao", Ref(FieldKind::String)},
    {"CPFMotorista", Ref(FieldKind::String)},
    {"CNPJEmissor", Ref(FieldKind::String)},
    {"OCD", Ref(FieldKind::String)},
    {"IC", Ref(FieldKind::String)},
    {"RI", Ref(FieldKind::String)},
    {"TranspProprio", Ref(FieldKind::String)},
    {"DataEmissao", Ref(FieldKind::String)},
    {"TipoDocto", Ref(FieldKind::String)},
    {"TipoTransporte", Ref(FieldKind::String)},
    {"TipoMovimento", Ref(FieldKind::String)},
    {"TaxaRCFDC", Ref(FieldKind::String)},
    {"PercursoComplementar", Ref(FieldKind::String)},
    {"PercursoComplementarTransporte", Ref(FieldKind::String)},
    {"PercursoComplementarUFOrigem", Ref(FieldKind::String)},
    {"PercursoComplementarUFDestino", Ref(FieldKind::String)},
    {"RGMotorista", Ref(FieldKind::String)},
    {"Ramo", Ref(FieldKind::String)},
    {"Filial", Ref(FieldKind::String)},
    {"Rastreado", Ref(FieldKind::String)},
    {"Escolta", Ref(FieldKind::String)},
    {"Observacoes", Ref(FieldKind::String)},
    {"ValorContainner", Ref(FieldKind::String)},
    {"ValorAcessorios", Ref(FieldKind::String)},
    {"MeiosProprios", Ref(FieldKind::String)},
    {"DataEmbarque", Ref(FieldKind::String)},
    {"ValorFrete", Ref(FieldKind::String)},
    {"ValorDespesas", Ref(FieldKind::String)},
    {"ValorImpostos", Ref(FieldKind::String)},
    {"ValorLucrosEsperados", Ref(FieldKind::String)},
    {"ValorAvarias", Ref(FieldKind::String)},
    {"CodigoDaMercadoria", Ref(FieldKind::String)},
    {"HoraEmbarque", Ref(FieldKind::String)},
    {"CEPOrigem", Ref(FieldKind::String)},
    {"CEPDestino", Ref(FieldKind::String)},
    {"CNPJDDR", Ref(FieldKind::String)},
    {"MercadoriaNova", Ref(FieldKind::String)},
    {"TipoDeViagem", Ref(FieldKind::String)},
};
constexpr Param klistaErrosParams[] = {
    {"usuario", Ref(FieldKind::String)},
    {"senha", Ref(FieldKind::String)},
    {"codatm", Ref(FieldKind::String)},
};
constexpr Param kAddBackMailParams[] = {
    {"usuario", Ref(FieldKind::String)},       {"senha", Ref(FieldKind::String)},
    {"codatm", Ref(FieldKind::String)},        {"aplicacao", Ref(FieldKind::String)},
    {"assunto", Ref(FieldKind::String)},       {"remetentes", Ref(FieldKind::String)},
    {"destinatarios", Ref(FieldKind::String)}, {"corpo", Ref(FieldKind::String)},
    {"chave", Ref(FieldKind::String)},         {"chaveresp", Ref(FieldKind::String)},
};

// Each row joins an operation name to its parameter table, a flag that is true where a result
// follows, and the result type. The pairing is by hand: a row that gave kaverbaNFeParams to
// averbaCTe would compile, since both tables have the same C++ type.
constexpr Method kMethods[] = {
    {"averbaCTe", kaverbaCTeParams, true, Ref(FieldKind::String)},
    {"averbaCTe20", kaverbaCTe20Params, true, Ref(FieldKind::String)},
    {"averbaNFe", kaverbaNFeParams, true, Ref(FieldKind::String)},
    {"averbaNFe20", kaverbaNFe20Params, true, Ref(FieldKind::String)},
    {"averbaATM", kaverbaATMParams, true, Ref(FieldKind::String)},
    {"listaErros", klistaErrosParams, true, Ref(FieldKind::String)},
    {"AddBackMail", kAddBackMailParams, true, Ref(FieldKind::String)},
};

// One constant feeds two arguments of the interface below, so both change together.
constexpr Namespace kInterfaceNamespace = LiteralNamespace("urn:ATMWebSvr");

}  // namespace

// Stands outside the unnamed namespace because Partners.h declares it extern. The encoding is
// ISO-8859-1, where the routing and trip-monitoring contracts name utf-8, so a character such as
// the euro sign has no byte of its own here. In the action template the operation name takes the
// place of the placeholder: averbaCTe gives #averbaCTe.
constinit const Interface ATMWebSvrPortType{"ATMWebSvrPortType",
                                            "{7B838219-78E4-EEC2-9CDB-E58C0CBE8435}",
                                            kInterfaceNamespace,
                                            "ISO-8859-1",
                                            true,
                                            kInterfaceNamespace,
                                            "#%operationName%",
                                            0,
                                            kMethods};

namespace {
constexpr const Interface* kInterfaces[] = {&ATMWebSvrPortType};
}  // namespace

// The type list is empty because strings need no message or list type of their own.
constinit const ContractUnit U_AverbacaoSeguroATM{"U_AverbacaoSeguroATM", kInterfaces, {}};

}  // namespace zumar::partners
