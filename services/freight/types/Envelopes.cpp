// Message types of the freight-management data contracts: result envelopes and pages.
// Fields stand in element order; every shape is told once and shared by
// every contract unit that reaches it.

#include "services/freight/FreightTypes.h"

namespace zumar::freight {

using soap::DataContract;
using soap::Field;
using soap::FieldKind;
using soap::Fld;
using soap::kNillable;
using soap::kOptional;
using soap::MessageType;

// Namespace RUD.WebService

constexpr Field kPaginacaoOfCTeAverbacaopIzbOyUQFields[] = {
    Fld("Itens", ArrayOfCTeAverbacao, kOptional | kNillable, "CTeAverbacao"),
    Fld("NumeroTotalDeRegistro", FieldKind::Int, kOptional),
};
// The five arguments follow one pattern in each definition below: the type name with a 2 added,
// the plain type name, the contract namespace, the field array, and the plain type name again.
// Here that gives PaginacaoOfCTeAverbacaopIzbOyUQ2 once and PaginacaoOfCTeAverbacaopIzbOyUQ twice.
// The strings are typed out, not derived from the C++ identifier, so a rename has to touch all
// three by hand, and the compiler won't notice one left behind.
constinit const MessageType PaginacaoOfCTeAverbacaopIzbOyUQ{
    "PaginacaoOfCTeAverbacaopIzbOyUQ2", "PaginacaoOfCTeAverbacaopIzbOyUQ",
    DataContract("RUD.WebService"), kPaginacaoOfCTeAverbacaopIzbOyUQFields,
    "PaginacaoOfCTeAverbacaopIzbOyUQ"};

// Each page is this same pair of fields; only the array type behind Itens and the item name given
// with it change. A change to the page shape itself therefore has to be repeated in every page
// array to keep them alike.
constexpr Field kPaginacaoOfCTeComplementarpIzbOyUQFields[] = {
    Fld("Itens", ArrayOfCTeComplementar, kOptional | kNillable, "CTeComplementar"),
    Fld("NumeroTotalDeRegistro", FieldKind::Int, kOptional),
};
// constinit makes the compiler reject an initializer that would need to run at startup, so the
// descriptor is complete before any dynamic initialization begins and other static objects can
// refer to it in any order. It doesn't imply const, which is why both words are written.
constinit const MessageType PaginacaoOfCTeComplementarpIzbOyUQ{
    "PaginacaoOfCTeComplementarpIzbOyUQ2", "PaginacaoOfCTeComplementarpIzbOyUQ",
    DataContract("RUD.WebService"), kPaginacaoOfCTeComplementarpIzbOyUQFields,
    "PaginacaoOfCTeComplementarpIzbOyUQ"};

// The two elements stand in alphabetical order, which is also the default member order of data
// contracts. Swapping the lines would change the declared element order even though the same
// fields remain.
constexpr Field kPaginacaoOfCTeFaturapIzbOyUQFields[] = {
    Fld("Itens", ArrayOfCTeFatura, kOptional | kNillable, "CTeFatura"),
    Fld("NumeroTotalDeRegistro", FieldKind::Int, kOptional),
};
// A const object at namespace scope has internal linkage unless an earlier extern declaration is
// visible. The include at the top therefore matters to these definitions as well as to the names
// they use: a descriptor meant for other units needs its extern declaration seen before this
// point.
constinit const MessageType PaginacaoOfCTeFaturapIzbOyUQ{
    "PaginacaoOfCTeFaturapIzbOyUQ2", "PaginacaoOfCTeFaturapIzbOyUQ", DataContract("RUD.WebService"),
    kPaginacaoOfCTeFaturapIzbOyUQFields, "PaginacaoOfCTeFaturapIzbOyUQ"};

// The array type carries the prefix WebService_CTe_ in its C++ name, while the item name stays
// plain CTe. The prefix belongs to the identifier only and must not be copied into the string,
// which names the element.
constexpr Field kPaginacaoOfCTepIzbOyUQFields[] = {
    Fld("Itens", WebService_CTe_ArrayOfCTe, kOptional | kNillable, "CTe"),
    Fld("NumeroTotalDeRegistro", FieldKind::Int, kOptional),
};
// The tail follows the readable part with no separator: this name is CTe plus pIzbOyUQ, not a type
// called CTep. Comparing it with the item name in the field array shows where the split falls.
constinit const MessageType PaginacaoOfCTepIzbOyUQ{
    "PaginacaoOfCTepIzbOyUQ2", "PaginacaoOfCTepIzbOyUQ", DataContract("RUD.WebService"),
    kPaginacaoOfCTepIzbOyUQFields, "PaginacaoOfCTepIzbOyUQ"};

// NumeroTotalDeRegistro is optional but not nillable, so it can be missing yet has no nil form.
// Nothing in the shape ties its value to how many entries Itens holds, so neither can be worked
// out from the other here.
constexpr Field kPaginacaoOfCanhoto6G1AQy_SxFields[] = {
    Fld("Itens", ArrayOfCanhoto, kOptional | kNillable, "Canhoto"),
    Fld("NumeroTotalDeRegistro", FieldKind::Int, kOptional),
};
// The underscore in 6G1AQy_Sx is part of the tail and appears in all three strings. It isn't a
// qualifier like the underscores in C++ names such as Embarcador_NFe_ArrayOfNotaFiscal, so it has
// to stay in the wire names.
constinit const MessageType PaginacaoOfCanhoto6G1AQy_Sx{
    "PaginacaoOfCanhoto6G1AQy_Sx2", "PaginacaoOfCanhoto6G1AQy_Sx", DataContract("RUD.WebService"),
    kPaginacaoOfCanhoto6G1AQy_SxFields, "PaginacaoOfCanhoto6G1AQy_Sx"};

// ArrayOfCanhotoAvulso is not defined in this unit, only named, so a constexpr array can hold no
// more than its address. That lets a field refer to a descriptor whose definition lives elsewhere,
// provided its declaration comes first.
constexpr Field kPaginacaoOfCanhotoAvulso6G1AQy_SxFields[] = {
    Fld("Itens", ArrayOfCanhotoAvulso, kOptional | kNillable, "CanhotoAvulso"),
    Fld("NumeroTotalDeRegistro", FieldKind::Int, kOptional),
};
constinit const MessageType PaginacaoOfCanhotoAvulso6G1AQy_Sx{
    "PaginacaoOfCanhotoAvulso6G1AQy_Sx2", "PaginacaoOfCanhotoAvulso6G1AQy_Sx",
    DataContract("RUD.WebService"), kPaginacaoOfCanhotoAvulso6G1AQy_SxFields,
    "PaginacaoOfCanhotoAvulso6G1AQy_Sx"};

// The tail YCIsJlsP recurs on several unrelated types below, among them ModeloVeicular,
// TipoOperacao and AgrupamentoCarga. It doesn't identify a type by itself; only the whole name
// does.
constexpr Field kPaginacaoOfCarregamentoYCIsJlsPFields[] = {
    Fld("Itens", ArrayOfCarregamento, kOptional | kNillable, "Carregamento"),
    Fld("NumeroTotalDeRegistro", FieldKind::Int, kOptional),
};
constinit const MessageType PaginacaoOfCarregamentoYCIsJlsP{
    "PaginacaoOfCarregamentoYCIsJlsP2", "PaginacaoOfCarregamentoYCIsJlsP",
    DataContract("RUD.WebService"), kPaginacaoOfCarregamentoYCIsJlsPFields,
    "PaginacaoOfCarregamentoYCIsJlsP"};

// DadosNotaFiscal and NotaFiscal are separate item types with separate pages: this one ends in
// gj5B5PAD, the other in 6G1AQy_Sx. Neither array can stand in for the other.
constexpr Field kPaginacaoOfDadosNotaFiscalgj5B5PADFields[] = {
    Fld("Itens", ArrayOfDadosNotaFiscal, kOptional | kNillable, "DadosNotaFiscal"),
    Fld("NumeroTotalDeRegistro", FieldKind::Int, kOptional),
};
constinit const MessageType PaginacaoOfDadosNotaFiscalgj5B5PAD{
    "PaginacaoOfDadosNotaFiscalgj5B5PAD2", "PaginacaoOfDadosNotaFiscalgj5B5PAD",
    DataContract("RUD.WebService"), kPaginacaoOfDadosNotaFiscalgj5B5PADFields,
    "PaginacaoOfDadosNotaFiscalgj5B5PAD"};

// The fourth argument of Fld gives the name of the repeated item, and it appears exactly where the
// field's type is an array. RetornoOfMDFeUBGeyIFJ refers to the single MDFe type instead and so
// passes no item name.
constexpr Field kPaginacaoOfMDFeUBGeyIFJFields[] = {
    Fld("Itens", ArrayOfMDFe, kOptional | kNillable, "MDFe"),
    Fld("NumeroTotalDeRegistro", FieldKind::Int, kOptional),
};
constinit const MessageType PaginacaoOfMDFeUBGeyIFJ{
    "PaginacaoOfMDFeUBGeyIFJ2", "PaginacaoOfMDFeUBGeyIFJ", DataContract("RUD.WebService"),
    kPaginacaoOfMDFeUBGeyIFJFields, "PaginacaoOfMDFeUBGeyIFJ"};

// The array bound is deduced from the entries and no count is passed to the descriptor, so adding
// a field means adding one line in its proper place, with no number to keep in step.
constexpr Field kPaginacaoOfModeloVeicularYCIsJlsPFields[] = {
    Fld("Itens", ArrayOfModeloVeicular, kOptional | kNillable, "ModeloVeicular"),
    Fld("NumeroTotalDeRegistro", FieldKind::Int, kOptional),
};
constinit const MessageType PaginacaoOfModeloVeicularYCIsJlsP{
    "PaginacaoOfModeloVeicularYCIsJlsP2", "PaginacaoOfModeloVeicularYCIsJlsP",
    DataContract("RUD.WebService"), kPaginacaoOfModeloVeicularYCIsJlsPFields,
    "PaginacaoOfModeloVeicularYCIsJlsP"};

// The Embarcador_NFe_ prefix picks this array type by its full C++ name. The item is still called
// NotaFiscal, and the page name also leaves the prefix out.
constexpr Field kPaginacaoOfNotaFiscal6G1AQy_SxFields[] = {
    Fld("Itens", Embarcador_NFe_ArrayOfNotaFiscal, kOptional | kNillable, "NotaFiscal"),
    Fld("NumeroTotalDeRegistro", FieldKind::Int, kOptional),
};
constinit const MessageType PaginacaoOfNotaFiscal6G1AQy_Sx{
    "PaginacaoOfNotaFiscal6G1AQy_Sx2", "PaginacaoOfNotaFiscal6G1AQy_Sx",
    DataContract("RUD.WebService"), kPaginacaoOfNotaFiscal6G1AQy_SxFields,
    "PaginacaoOfNotaFiscal6G1AQy_Sx"};

// Two pages have items called Protocolos. This one takes the WebService_Carga_ array and ends in
// VQbIXuKl; the next takes the Embarcador_Documentos_ array and ends in oGuvdyq5. Exchanging the
// array types would still compile, because both are accepted by Fld in the same way, but each name
// would then describe the wrong items.
constexpr Field kPaginacaoOfProtocolosVQbIXuKlFields[] = {
    Fld("Itens", WebService_Carga_ArrayOfProtocolos, kOptional | kNillable, "Protocolos"),
    Fld("NumeroTotalDeRegistro", FieldKind::Int, kOptional),
};
constinit const MessageType PaginacaoOfProtocolosVQbIXuKl{
    "PaginacaoOfProtocolosVQbIXuKl2", "PaginacaoOfProtocolosVQbIXuKl",
    DataContract("RUD.WebService"), kPaginacaoOfProtocolosVQbIXuKlFields,
    "PaginacaoOfProtocolosVQbIXuKl"};

// The item name is the same string, Protocolos, as on the previous page, so the element name alone
// can't tell the two apart. The array type is what separates them.
constexpr Field kPaginacaoOfProtocolosoGuvdyq5Fields[] = {
    Fld("Itens", Embarcador_Documentos_ArrayOfProtocolos, kOptional | kNillable, "Protocolos"),
    Fld("NumeroTotalDeRegistro", FieldKind::Int, kOptional),
};
// The name already ends in a digit, so adding the usual 2 gives q52 at the end: the 5 of the tail
// followed by the suffix, not a different tail. Stripping the suffix must remove one character
// only.
constinit const MessageType PaginacaoOfProtocolosoGuvdyq5{
    "PaginacaoOfProtocolosoGuvdyq52", "PaginacaoOfProtocolosoGuvdyq5",
    DataContract("RUD.WebService"), kPaginacaoOfProtocolosoGuvdyq5Fields,
    "PaginacaoOfProtocolosoGuvdyq5"};

// Retorno in this item name belongs to the payload and doesn't make the type an envelope. It is
// still a page with the two page fields; its envelope is the type whose name starts
// RetornoOfPaginacaoOfRetornoAlteracaoPedido.
constexpr Field kPaginacaoOfRetornoAlteracaoPedidoR2jBdO9HFields[] = {
    Fld("Itens", ArrayOfRetornoAlteracaoPedido, kOptional | kNillable, "RetornoAlteracaoPedido"),
    Fld("NumeroTotalDeRegistro", FieldKind::Int, kOptional),
};
constinit const MessageType PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H{
    "PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2", "PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H",
    DataContract("RUD.WebService"), kPaginacaoOfRetornoAlteracaoPedidoR2jBdO9HFields,
    "PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H"};

// With both flags set, Itens has three distinct states without entries: the element is left out,
// it is present but nil, or it is present as an empty array. Code that walks the items has to
// allow for all three.
constexpr Field kPaginacaoOfTipoCargaEmbarcadorYCIsJlsPFields[] = {
    Fld("Itens", ArrayOfTipoCargaEmbarcador, kOptional | kNillable, "TipoCargaEmbarcador"),
    Fld("NumeroTotalDeRegistro", FieldKind::Int, kOptional),
};
constinit const MessageType PaginacaoOfTipoCargaEmbarcadorYCIsJlsP{
    "PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2", "PaginacaoOfTipoCargaEmbarcadorYCIsJlsP",
    DataContract("RUD.WebService"), kPaginacaoOfTipoCargaEmbarcadorYCIsJlsPFields,
    "PaginacaoOfTipoCargaEmbarcadorYCIsJlsP"};

// A page is not used bare by the envelopes' simple fields: it appears as the Objeto of one
// matching envelope further down, here RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU. A change
// to this page therefore shows up in that reply as well.
constexpr Field kPaginacaoOfTipoOperacaoYCIsJlsPFields[] = {
    Fld("Itens", ArrayOfTipoOperacao, kOptional | kNillable, "TipoOperacao"),
    Fld("NumeroTotalDeRegistro", FieldKind::Int, kOptional),
};
constinit const MessageType PaginacaoOfTipoOperacaoYCIsJlsP{
    "PaginacaoOfTipoOperacaoYCIsJlsP2", "PaginacaoOfTipoOperacaoYCIsJlsP",
    DataContract("RUD.WebService"), kPaginacaoOfTipoOperacaoYCIsJlsPFields,
    "PaginacaoOfTipoOperacaoYCIsJlsP"};

// Titulo shares the tail pIzbOyUQ with the CTe pages although its readable name has no CTe in it.
// Grouping types by the readable part alone would miss that.
constexpr Field kPaginacaoOfTitulopIzbOyUQFields[] = {
    Fld("Itens", ArrayOfTitulo, kOptional | kNillable, "Titulo"),
    Fld("NumeroTotalDeRegistro", FieldKind::Int, kOptional),
};
constinit const MessageType PaginacaoOfTitulopIzbOyUQ{
    "PaginacaoOfTitulopIzbOyUQ2", "PaginacaoOfTitulopIzbOyUQ", DataContract("RUD.WebService"),
    kPaginacaoOfTitulopIzbOyUQFields, "PaginacaoOfTitulopIzbOyUQ"};

// The array type is again a prefixed one, WebService_Carga_ArrayOfValePedagio, with the plain item
// name ValePedagio. The VQbIXuKl tail is the one also used with
// WebService_Carga_ArrayOfProtocolos.
constexpr Field kPaginacaoOfValePedagioVQbIXuKlFields[] = {
    Fld("Itens", WebService_Carga_ArrayOfValePedagio, kOptional | kNillable, "ValePedagio"),
    Fld("NumeroTotalDeRegistro", FieldKind::Int, kOptional),
};
constinit const MessageType PaginacaoOfValePedagioVQbIXuKl{
    "PaginacaoOfValePedagioVQbIXuKl2", "PaginacaoOfValePedagioVQbIXuKl",
    DataContract("RUD.WebService"), kPaginacaoOfValePedagioVQbIXuKlFields,
    "PaginacaoOfValePedagioVQbIXuKl"};

// The items are plain integers, so the item name is the XML Schema type name int in lower case.
// Element names are case-sensitive in XML, so Int would name a different element.
constexpr Field kPaginacaoOfintFields[] = {
    Fld("Itens", ArrayOfint, kOptional | kNillable, "int"),
    Fld("NumeroTotalDeRegistro", FieldKind::Int, kOptional),
};
// There is no tail after int here, unlike the pages of named items. The strings are therefore just
// PaginacaoOfint2 and PaginacaoOfint, and the envelope built on this page is where a tail first
// appears.
constinit const MessageType PaginacaoOfint{"PaginacaoOfint2", "PaginacaoOfint",
                                           DataContract("RUD.WebService"), kPaginacaoOfintFields,
                                           "PaginacaoOfint"};

// Each envelope from here on has these five fields in this alphabetical order, and only Objeto
// changes its type from one to the next. Status, CodigoMensagem, Mensagem and Objeto are each
// optional on their own, so the shape doesn't promise a payload when Status is true, nor a message
// when it is false.
constexpr Field kRetornoOfAgrupamentoCargaYCIsJlsPFields[] = {
    Fld("CodigoMensagem", FieldKind::Int, kOptional),
    Fld("DataRetorno", FieldKind::String, kOptional | kNillable),
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("Objeto", AgrupamentoCarga, kOptional | kNillable),
    Fld("Status", FieldKind::Boolean, kOptional),
};
// DataContract is given the same namespace for envelopes as for pages. The payload descriptor
// named by Objeto is separate and brings its own definition, so changing the namespace here
// wouldn't change the payload's.
constinit const MessageType RetornoOfAgrupamentoCargaYCIsJlsP{
    "RetornoOfAgrupamentoCargaYCIsJlsP2", "RetornoOfAgrupamentoCargaYCIsJlsP",
    DataContract("RUD.WebService"), kRetornoOfAgrupamentoCargaYCIsJlsPFields,
    "RetornoOfAgrupamentoCargaYCIsJlsP"};

// Objeto is an array directly, with no page in between, so this reply has no
// NumeroTotalDeRegistro. A caller gets only the items themselves and has no separate total to
// compare them with.
constexpr Field kRetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKlFields[] = {
    Fld("CodigoMensagem", FieldKind::Int, kOptional),
    Fld("DataRetorno", FieldKind::String, kOptional | kNillable),
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("Objeto", ArrayOfCargaAgrupadaAguardandoIntegracao, kOptional | kNillable,
        "CargaAgrupadaAguardandoIntegracao"),
    Fld("Status", FieldKind::Boolean, kOptional),
};
// The field array has to be defined above its descriptor because the initializer names it. Keeping
// each pair together also makes a wrong pairing easier to spot, since the compiler accepts any
// Field array in that place.
constinit const MessageType RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl{
    "RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2",
    "RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl", DataContract("RUD.WebService"),
    kRetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKlFields,
    "RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl"};

// This list uses ArrayOfCargaCancelamento and ends in g6I2ue_Sm, while the single-object envelope
// further down uses WebService_Carga_CargaCancelamento and ends in VQbIXuKl. The shared readable
// name doesn't mean that one is the list form of the other.
constexpr Field kRetornoOfArrayOfCargaCancelamentog6I2ue_SmFields[] = {
    Fld("CodigoMensagem", FieldKind::Int, kOptional),
    Fld("DataRetorno", FieldKind::String, kOptional | kNillable),
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("Objeto", ArrayOfCargaCancelamento, kOptional | kNillable, "CargaCancelamento"),
    Fld("Status", FieldKind::Boolean, kOptional),
};
constinit const MessageType RetornoOfArrayOfCargaCancelamentog6I2ue_Sm{
    "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2", "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm",
    DataContract("RUD.WebService"), kRetornoOfArrayOfCargaCancelamentog6I2ue_SmFields,
    "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm"};

// DataRetorno is declared as String, not as a date kind, so the shape sets no date format. Code
// that needs a date must parse the text itself and cope with a missing, nil or unparsable value.
constexpr Field kRetornoOfArrayOfCargaIntegracaoVQbIXuKlFields[] = {
    Fld("CodigoMensagem", FieldKind::Int, kOptional),
    Fld("DataRetorno", FieldKind::String, kOptional | kNillable),
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("Objeto", ArrayOfCargaIntegracao, kOptional | kNillable, "CargaIntegracao"),
    Fld("Status", FieldKind::Boolean, kOptional),
};
constinit const MessageType RetornoOfArrayOfCargaIntegracaoVQbIXuKl{
    "RetornoOfArrayOfCargaIntegracaoVQbIXuKl2", "RetornoOfArrayOfCargaIntegracaoVQbIXuKl",
    DataContract("RUD.WebService"), kRetornoOfArrayOfCargaIntegracaoVQbIXuKlFields,
    "RetornoOfArrayOfCargaIntegracaoVQbIXuKl"};

// This differs from the CargaIntegracao envelope above in just two arguments of the Objeto line,
// the array type and the item name. They have to change together, since an array with another
// type's item name would still compile.
constexpr Field kRetornoOfArrayOfCargaSituacaoVQbIXuKlFields[] = {
    Fld("CodigoMensagem", FieldKind::Int, kOptional),
    Fld("DataRetorno", FieldKind::String, kOptional | kNillable),
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("Objeto", ArrayOfCargaSituacao, kOptional | kNillable, "CargaSituacao"),
    Fld("Status", FieldKind::Boolean, kOptional),
};
constinit const MessageType RetornoOfArrayOfCargaSituacaoVQbIXuKl{
    "RetornoOfArrayOfCargaSituacaoVQbIXuKl2", "RetornoOfArrayOfCargaSituacaoVQbIXuKl",
    DataContract("RUD.WebService"), kRetornoOfArrayOfCargaSituacaoVQbIXuKlFields,
    "RetornoOfArrayOfCargaSituacaoVQbIXuKl"};

// Three envelopes carry a payload called Carga. This one is a list of ArrayOfCarga, one holds a
// single WebService_Carga_Carga, and one holds a single WebService_Carga_Resumo_Carga.
constexpr Field kRetornoOfArrayOfCargaVQbIXuKlFields[] = {
    Fld("CodigoMensagem", FieldKind::Int, kOptional),
    Fld("DataRetorno", FieldKind::String, kOptional | kNillable),
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("Objeto", ArrayOfCarga, kOptional | kNillable, "Carga"),
    Fld("Status", FieldKind::Boolean, kOptional),
};
constinit const MessageType RetornoOfArrayOfCargaVQbIXuKl{
    "RetornoOfArrayOfCargaVQbIXuKl2", "RetornoOfArrayOfCargaVQbIXuKl",
    DataContract("RUD.WebService"), kRetornoOfArrayOfCargaVQbIXuKlFields,
    "RetornoOfArrayOfCargaVQbIXuKl"};

// The underscore opens the tail _S2VakUsz, so the readable part is DadosAverbacao, as the item
// name shows. The same tail appears on RetornoOfCTe_S2VakUsz.
constexpr Field kRetornoOfArrayOfDadosAverbacao_S2VakUszFields[] = {
    Fld("CodigoMensagem", FieldKind::Int, kOptional),
    Fld("DataRetorno", FieldKind::String, kOptional | kNillable),
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("Objeto", ArrayOfDadosAverbacao, kOptional | kNillable, "DadosAverbacao"),
    Fld("Status", FieldKind::Boolean, kOptional),
};
constinit const MessageType RetornoOfArrayOfDadosAverbacao_S2VakUsz{
    "RetornoOfArrayOfDadosAverbacao_S2VakUsz2", "RetornoOfArrayOfDadosAverbacao_S2VakUsz",
    DataContract("RUD.WebService"), kRetornoOfArrayOfDadosAverbacao_S2VakUszFields,
    "RetornoOfArrayOfDadosAverbacao_S2VakUsz"};

constexpr Field kRetornoOfArrayOfDocumentacaooGuvdyq5Fields[] = {
    Fld("CodigoMensagem", FieldKind::Int, kOptional),
    Fld("DataRetorno", FieldKind::String, kOptional | kNillable),
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("Objeto", ArrayOfDocumentacao, kOptional | kNillable, "Documentacao"),
    Fld("Status", FieldKind::Boolean, kOptional),
};
// As with the other oGuvdyq5 type, the first string ends in 52 because the suffix 2 follows the
// tail's own 5. The two plain strings keep the single 5.
constinit const MessageType RetornoOfArrayOfDocumentacaooGuvdyq5{
    "RetornoOfArrayOfDocumentacaooGuvdyq52", "RetornoOfArrayOfDocumentacaooGuvdyq5",
    DataContract("RUD.WebService"), kRetornoOfArrayOfDocumentacaooGuvdyq5Fields,
    "RetornoOfArrayOfDocumentacaooGuvdyq5"};

// Only the Objeto line takes an item name. The String fields are single values and a repeated item
// has no meaning for them, so the fourth argument is left off there.
constexpr Field kRetornoOfArrayOfEDINotfisYCIsJlsPFields[] = {
    Fld("CodigoMensagem", FieldKind::Int, kOptional),
    Fld("DataRetorno", FieldKind::String, kOptional | kNillable),
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("Objeto", ArrayOfEDINotfis, kOptional | kNillable, "EDINotfis"),
    Fld("Status", FieldKind::Boolean, kOptional),
};
constinit const MessageType RetornoOfArrayOfEDINotfisYCIsJlsP{
    "RetornoOfArrayOfEDINotfisYCIsJlsP2", "RetornoOfArrayOfEDINotfisYCIsJlsP",
    DataContract("RUD.WebService"), kRetornoOfArrayOfEDINotfisYCIsJlsPFields,
    "RetornoOfArrayOfEDINotfisYCIsJlsP"};

// Objeto refers to the same WebService_Carga_ArrayOfProtocolos descriptor that
// PaginacaoOfProtocolosVQbIXuKl uses for Itens. A change to that array type reaches both this
// plain list and the paged reply.
constexpr Field kRetornoOfArrayOfProtocolosVQbIXuKlFields[] = {
    Fld("CodigoMensagem", FieldKind::Int, kOptional),
    Fld("DataRetorno", FieldKind::String, kOptional | kNillable),
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("Objeto", WebService_Carga_ArrayOfProtocolos, kOptional | kNillable, "Protocolos"),
    Fld("Status", FieldKind::Boolean, kOptional),
};
constinit const MessageType RetornoOfArrayOfProtocolosVQbIXuKl{
    "RetornoOfArrayOfProtocolosVQbIXuKl2", "RetornoOfArrayOfProtocolosVQbIXuKl",
    DataContract("RUD.WebService"), kRetornoOfArrayOfProtocolosVQbIXuKlFields,
    "RetornoOfArrayOfProtocolosVQbIXuKl"};

constexpr Field kRetornoOfArrayOfRateioFreteProdutoknUzgH84Fields[] = {
    Fld("CodigoMensagem", FieldKind::Int, kOptional),
    Fld("DataRetorno", FieldKind::String, kOptional | kNillable),
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("Objeto", ArrayOfRateioFreteProduto, kOptional | kNillable, "RateioFreteProduto"),
    Fld("Status", FieldKind::Boolean, kOptional),
};
// The tail knUzgH84 ends in two digits, so the first string ends in 842. The 84 is part of the
// name and only the last 2 is the suffix.
constinit const MessageType RetornoOfArrayOfRateioFreteProdutoknUzgH84{
    "RetornoOfArrayOfRateioFreteProdutoknUzgH842", "RetornoOfArrayOfRateioFreteProdutoknUzgH84",
    DataContract("RUD.WebService"), kRetornoOfArrayOfRateioFreteProdutoknUzgH84Fields,
    "RetornoOfArrayOfRateioFreteProdutoknUzgH84"};

// SituacaoCTe ends in CTe and is followed straight away by pIzbOyUQ, so the type name reads
// SituacaoCTepIzbOyUQ. The item name, SituacaoCTe, is the reliable guide to where the tail begins.
constexpr Field kRetornoOfArrayOfSituacaoCTepIzbOyUQFields[] = {
    Fld("CodigoMensagem", FieldKind::Int, kOptional),
    Fld("DataRetorno", FieldKind::String, kOptional | kNillable),
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("Objeto", ArrayOfSituacaoCTe, kOptional | kNillable, "SituacaoCTe"),
    Fld("Status", FieldKind::Boolean, kOptional),
};
constinit const MessageType RetornoOfArrayOfSituacaoCTepIzbOyUQ{
    "RetornoOfArrayOfSituacaoCTepIzbOyUQ2", "RetornoOfArrayOfSituacaoCTepIzbOyUQ",
    DataContract("RUD.WebService"), kRetornoOfArrayOfSituacaoCTepIzbOyUQFields,
    "RetornoOfArrayOfSituacaoCTepIzbOyUQ"};

// The items are plain strings, named by the lower-case schema type string. The list still goes
// through an array descriptor of its own, unlike RetornoOfstring, where Objeto is a String field
// directly.
constexpr Field kRetornoOfArrayOfstringuHEDJ7DjFields[] = {
    Fld("CodigoMensagem", FieldKind::Int, kOptional),
    Fld("DataRetorno", FieldKind::String, kOptional | kNillable),
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("Objeto", ArrayOfstring, kOptional | kNillable, "string"),
    Fld("Status", FieldKind::Boolean, kOptional),
};
// This name has a tail after ArrayOfstring, while RetornoOfstring and RetornoOfint have none. The
// tail can't be dropped by analogy with them, because it is part of the strings the type is known
// by.
constinit const MessageType RetornoOfArrayOfstringuHEDJ7Dj{
    "RetornoOfArrayOfstringuHEDJ7Dj2", "RetornoOfArrayOfstringuHEDJ7Dj",
    DataContract("RUD.WebService"), kRetornoOfArrayOfstringuHEDJ7DjFields,
    "RetornoOfArrayOfstringuHEDJ7Dj"};

// Two envelopes carry a single CTe. This one takes Embarcador_CTe_CTe and ends in _S2VakUsz; the
// next takes WebService_CTe_CTe and ends in pIzbOyUQ. They differ in that one argument and in
// their names, so an exchanged type would pass unnoticed by the compiler.
constexpr Field kRetornoOfCTe_S2VakUszFields[] = {
    Fld("CodigoMensagem", FieldKind::Int, kOptional),
    Fld("DataRetorno", FieldKind::String, kOptional | kNillable),
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("Objeto", Embarcador_CTe_CTe, kOptional | kNillable),
    Fld("Status", FieldKind::Boolean, kOptional),
};
constinit const MessageType RetornoOfCTe_S2VakUsz{
    "RetornoOfCTe_S2VakUsz2", "RetornoOfCTe_S2VakUsz", DataContract("RUD.WebService"),
    kRetornoOfCTe_S2VakUszFields, "RetornoOfCTe_S2VakUsz"};

// This is the single-object counterpart of the paged WebService_CTe_ArrayOfCTe, with the same tail
// pIzbOyUQ. Objeto needs no item name because it holds one object and not a list.
constexpr Field kRetornoOfCTepIzbOyUQFields[] = {
    Fld("CodigoMensagem", FieldKind::Int, kOptional),
    Fld("DataRetorno", FieldKind::String, kOptional | kNillable),
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("Objeto", WebService_CTe_CTe, kOptional | kNillable),
    Fld("Status", FieldKind::Boolean, kOptional),
};
constinit const MessageType RetornoOfCTepIzbOyUQ{
    "RetornoOfCTepIzbOyUQ2", "RetornoOfCTepIzbOyUQ", DataContract("RUD.WebService"),
    kRetornoOfCTepIzbOyUQFields, "RetornoOfCTepIzbOyUQ"};

// The payload is CanhotoNotaFiscal, a type of its own, not the Canhoto or NotaFiscal items of the
// pages with the same tail 6G1AQy_Sx.
constexpr Field kRetornoOfCanhotoNotaFiscal6G1AQy_SxFields[] = {
    Fld("CodigoMensagem", FieldKind::Int, kOptional),
    Fld("DataRetorno", FieldKind::String, kOptional | kNillable),
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("Objeto", CanhotoNotaFiscal, kOptional | kNillable),
    Fld("Status", FieldKind::Boolean, kOptional),
};
constinit const MessageType RetornoOfCanhotoNotaFiscal6G1AQy_Sx{
    "RetornoOfCanhotoNotaFiscal6G1AQy_Sx2", "RetornoOfCanhotoNotaFiscal6G1AQy_Sx",
    DataContract("RUD.WebService"), kRetornoOfCanhotoNotaFiscal6G1AQy_SxFields,
    "RetornoOfCanhotoNotaFiscal6G1AQy_Sx"};

// The prefixed type is used here because the reply holds one WebService_Carga_CargaCancelamento.
// The array envelope with the similar name takes a different descriptor and a different tail, so
// the two replies are not interchangeable.
constexpr Field kRetornoOfCargaCancelamentoVQbIXuKlFields[] = {
    Fld("CodigoMensagem", FieldKind::Int, kOptional),
    Fld("DataRetorno", FieldKind::String, kOptional | kNillable),
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("Objeto", WebService_Carga_CargaCancelamento, kOptional | kNillable),
    Fld("Status", FieldKind::Boolean, kOptional),
};
constinit const MessageType RetornoOfCargaCancelamentoVQbIXuKl{
    "RetornoOfCargaCancelamentoVQbIXuKl2", "RetornoOfCargaCancelamentoVQbIXuKl",
    DataContract("RUD.WebService"), kRetornoOfCargaCancelamentoVQbIXuKlFields,
    "RetornoOfCargaCancelamentoVQbIXuKl"};

// Objeto names the single type WebService_Carga_Carga. A nil or absent Objeto is a valid reply
// under these flags, so a reader has to check for it before using any field of the payload.
constexpr Field kRetornoOfCargaVQbIXuKlFields[] = {
    Fld("CodigoMensagem", FieldKind::Int, kOptional),
    Fld("DataRetorno", FieldKind::String, kOptional | kNillable),
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("Objeto", WebService_Carga_Carga, kOptional | kNillable),
    Fld("Status", FieldKind::Boolean, kOptional),
};
constinit const MessageType RetornoOfCargaVQbIXuKl{
    "RetornoOfCargaVQbIXuKl2", "RetornoOfCargaVQbIXuKl", DataContract("RUD.WebService"),
    kRetornoOfCargaVQbIXuKlFields, "RetornoOfCargaVQbIXuKl"};

// The extra Resumo_ in the type name is the only visible difference from the previous envelope's
// payload, and it doesn't appear in any string. On the wire the two envelope names differ in the
// tail alone: pqvO6z3K here, VQbIXuKl above.
constexpr Field kRetornoOfCargapqvO6z3KFields[] = {
    Fld("CodigoMensagem", FieldKind::Int, kOptional),
    Fld("DataRetorno", FieldKind::String, kOptional | kNillable),
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("Objeto", WebService_Carga_Resumo_Carga, kOptional | kNillable),
    Fld("Status", FieldKind::Boolean, kOptional),
};
constinit const MessageType RetornoOfCargapqvO6z3K{
    "RetornoOfCargapqvO6z3K2", "RetornoOfCargapqvO6z3K", DataContract("RUD.WebService"),
    kRetornoOfCargapqvO6z3KFields, "RetornoOfCargapqvO6z3K"};

// CarregamentoPreCarga is a separate payload from the Carregamento items of the page with the same
// YCIsJlsP tail. It arrives as one object, with no paging fields around it.
constexpr Field kRetornoOfCarregamentoPreCargaYCIsJlsPFields[] = {
    Fld("CodigoMensagem", FieldKind::Int, kOptional),
    Fld("DataRetorno", FieldKind::String, kOptional | kNillable),
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("Objeto", CarregamentoPreCarga, kOptional | kNillable),
    Fld("Status", FieldKind::Boolean, kOptional),
};
constinit const MessageType RetornoOfCarregamentoPreCargaYCIsJlsP{
    "RetornoOfCarregamentoPreCargaYCIsJlsP2", "RetornoOfCarregamentoPreCargaYCIsJlsP",
    DataContract("RUD.WebService"), kRetornoOfCarregamentoPreCargaYCIsJlsPFields,
    "RetornoOfCarregamentoPreCargaYCIsJlsP"};

// DocumentosCTe has a plural name but is referred to as one object, not as an array type, so no
// item name is given. Any lists it holds are described by its own descriptor.
constexpr Field kRetornoOfDocumentosCTepIzbOyUQFields[] = {
    Fld("CodigoMensagem", FieldKind::Int, kOptional),
    Fld("DataRetorno", FieldKind::String, kOptional | kNillable),
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("Objeto", DocumentosCTe, kOptional | kNillable),
    Fld("Status", FieldKind::Boolean, kOptional),
};
constinit const MessageType RetornoOfDocumentosCTepIzbOyUQ{
    "RetornoOfDocumentosCTepIzbOyUQ2", "RetornoOfDocumentosCTepIzbOyUQ",
    DataContract("RUD.WebService"), kRetornoOfDocumentosCTepIzbOyUQFields,
    "RetornoOfDocumentosCTepIzbOyUQ"};

// FaturasCTe is likewise a single object despite the plural. It is also distinct from CTeFatura,
// the item type of the paged list, in spite of the similar words.
constexpr Field kRetornoOfFaturasCTepIzbOyUQFields[] = {
    Fld("CodigoMensagem", FieldKind::Int, kOptional),
    Fld("DataRetorno", FieldKind::String, kOptional | kNillable),
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("Objeto", FaturasCTe, kOptional | kNillable),
    Fld("Status", FieldKind::Boolean, kOptional),
};
constinit const MessageType RetornoOfFaturasCTepIzbOyUQ{
    "RetornoOfFaturasCTepIzbOyUQ2", "RetornoOfFaturasCTepIzbOyUQ", DataContract("RUD.WebService"),
    kRetornoOfFaturasCTepIzbOyUQFields, "RetornoOfFaturasCTepIzbOyUQ"};

// MDFe comes in two ways: as one object here and as a page of ArrayOfMDFe items. Both names use
// the tail UBGeyIFJ, and the paged envelope adds another tail behind it.
constexpr Field kRetornoOfMDFeUBGeyIFJFields[] = {
    Fld("CodigoMensagem", FieldKind::Int, kOptional),
    Fld("DataRetorno", FieldKind::String, kOptional | kNillable),
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("Objeto", MDFe, kOptional | kNillable),
    Fld("Status", FieldKind::Boolean, kOptional),
};
constinit const MessageType RetornoOfMDFeUBGeyIFJ{
    "RetornoOfMDFeUBGeyIFJ2", "RetornoOfMDFeUBGeyIFJ", DataContract("RUD.WebService"),
    kRetornoOfMDFeUBGeyIFJFields, "RetornoOfMDFeUBGeyIFJ"};

// From here the payload is a page, so the reply nests three levels: the envelope's Objeto, the
// page's Itens, then the items. Objeto and Itens can each be missing or nil, so both need checking
// before the items are read.
constexpr Field kRetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsUFields[] = {
    Fld("CodigoMensagem", FieldKind::Int, kOptional),
    Fld("DataRetorno", FieldKind::String, kOptional | kNillable),
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("Objeto", PaginacaoOfCTeAverbacaopIzbOyUQ, kOptional | kNillable),
    Fld("Status", FieldKind::Boolean, kOptional),
};
// The name is built by nesting: RetornoOf, then the full page name with its own tail, then
// 51p1vPsU. The envelopes over a page all end this way, while the page's inner tail still varies.
constinit const MessageType RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU{
    "RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2",
    "RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU", DataContract("RUD.WebService"),
    kRetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsUFields,
    "RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU"};

constexpr Field kRetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsUFields[] = {
    Fld("CodigoMensagem", FieldKind::Int, kOptional),
    Fld("DataRetorno", FieldKind::String, kOptional | kNillable),
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("Objeto", PaginacaoOfCTeComplementarpIzbOyUQ, kOptional | kNillable),
    Fld("Status", FieldKind::Boolean, kOptional),
};
constinit const MessageType RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU{
    "RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2",
    "RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU", DataContract("RUD.WebService"),
    kRetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsUFields,
    "RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU"};

// Objeto takes no item name although the reply leads to a list, because its direct type is the
// page and not an array. The item name CTeFatura is given one level down, on the page's Itens.
constexpr Field kRetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsUFields[] = {
    Fld("CodigoMensagem", FieldKind::Int, kOptional),
    Fld("DataRetorno", FieldKind::String, kOptional | kNillable),
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("Objeto", PaginacaoOfCTeFaturapIzbOyUQ, kOptional | kNillable),
    Fld("Status", FieldKind::Boolean, kOptional),
};
constinit const MessageType RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU{
    "RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2",
    "RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU", DataContract("RUD.WebService"),
    kRetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsUFields,
    "RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU"};

// The page reached here is built on WebService_CTe_ArrayOfCTe, so its items belong with the
// single-object envelope RetornoOfCTepIzbOyUQ and not with RetornoOfCTe_S2VakUsz.
constexpr Field kRetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsUFields[] = {
    Fld("CodigoMensagem", FieldKind::Int, kOptional),
    Fld("DataRetorno", FieldKind::String, kOptional | kNillable),
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("Objeto", PaginacaoOfCTepIzbOyUQ, kOptional | kNillable),
    Fld("Status", FieldKind::Boolean, kOptional),
};
constinit const MessageType RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU{
    "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2", "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU",
    DataContract("RUD.WebService"), kRetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsUFields,
    "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU"};

// PaginacaoOfCanhoto6G1AQy_Sx is const but not constexpr, so a constant expression can't read its
// contents. The constexpr field array can therefore only hold its address, not a copy of the page
// taken at compile time.
constexpr Field kRetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsUFields[] = {
    Fld("CodigoMensagem", FieldKind::Int, kOptional),
    Fld("DataRetorno", FieldKind::String, kOptional | kNillable),
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("Objeto", PaginacaoOfCanhoto6G1AQy_Sx, kOptional | kNillable),
    Fld("Status", FieldKind::Boolean, kOptional),
};
constinit const MessageType RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU{
    "RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2", "RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU",
    DataContract("RUD.WebService"), kRetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsUFields,
    "RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU"};

// The Canhoto and CanhotoAvulso replies have identical fields and differ only in the page they
// point to. Pointing this one at the other page would compile and mislabel the items.
constexpr Field kRetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsUFields[] = {
    Fld("CodigoMensagem", FieldKind::Int, kOptional),
    Fld("DataRetorno", FieldKind::String, kOptional | kNillable),
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("Objeto", PaginacaoOfCanhotoAvulso6G1AQy_Sx, kOptional | kNillable),
    Fld("Status", FieldKind::Boolean, kOptional),
};
constinit const MessageType RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU{
    "RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2",
    "RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU", DataContract("RUD.WebService"),
    kRetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsUFields,
    "RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU"};

constexpr Field kRetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsUFields[] = {
    Fld("CodigoMensagem", FieldKind::Int, kOptional),
    Fld("DataRetorno", FieldKind::String, kOptional | kNillable),
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("Objeto", PaginacaoOfCarregamentoYCIsJlsP, kOptional | kNillable),
    Fld("Status", FieldKind::Boolean, kOptional),
};
constinit const MessageType RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU{
    "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2",
    "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU", DataContract("RUD.WebService"),
    kRetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsUFields,
    "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU"};

// Paged replies have two integers at different levels: CodigoMensagem on the envelope and
// NumeroTotalDeRegistro on the page. The total is out of reach when Objeto is absent or nil, even
// if the message code is there.
constexpr Field kRetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsUFields[] = {
    Fld("CodigoMensagem", FieldKind::Int, kOptional),
    Fld("DataRetorno", FieldKind::String, kOptional | kNillable),
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("Objeto", PaginacaoOfDadosNotaFiscalgj5B5PAD, kOptional | kNillable),
    Fld("Status", FieldKind::Boolean, kOptional),
};
constinit const MessageType RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU{
    "RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2",
    "RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU", DataContract("RUD.WebService"),
    kRetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsUFields,
    "RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU"};

// The name holds two tails in a row, UBGeyIFJ for the page and 51p1vPsU for the envelope. Taking
// off only the last one leaves the exact name of the page type.
constexpr Field kRetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsUFields[] = {
    Fld("CodigoMensagem", FieldKind::Int, kOptional),
    Fld("DataRetorno", FieldKind::String, kOptional | kNillable),
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("Objeto", PaginacaoOfMDFeUBGeyIFJ, kOptional | kNillable),
    Fld("Status", FieldKind::Boolean, kOptional),
};
constinit const MessageType RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU{
    "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2", "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU",
    DataContract("RUD.WebService"), kRetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsUFields,
    "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU"};

constexpr Field kRetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsUFields[] = {
    Fld("CodigoMensagem", FieldKind::Int, kOptional),
    Fld("DataRetorno", FieldKind::String, kOptional | kNillable),
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("Objeto", PaginacaoOfModeloVeicularYCIsJlsP, kOptional | kNillable),
    Fld("Status", FieldKind::Boolean, kOptional),
};
constinit const MessageType RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU{
    "RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2",
    "RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU", DataContract("RUD.WebService"),
    kRetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsUFields,
    "RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU"};

constexpr Field kRetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsUFields[] = {
    Fld("CodigoMensagem", FieldKind::Int, kOptional),
    Fld("DataRetorno", FieldKind::String, kOptional | kNillable),
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("Objeto", PaginacaoOfNotaFiscal6G1AQy_Sx, kOptional | kNillable),
    Fld("Status", FieldKind::Boolean, kOptional),
};
constinit const MessageType RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU{
    "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2",
    "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU", DataContract("RUD.WebService"),
    kRetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsUFields,
    "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU"};

// The same Protocolos items reach callers in three envelope forms: a single object, a plain array
// and this page. Only this form carries a total beside the items.
constexpr Field kRetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsUFields[] = {
    Fld("CodigoMensagem", FieldKind::Int, kOptional),
    Fld("DataRetorno", FieldKind::String, kOptional | kNillable),
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("Objeto", PaginacaoOfProtocolosVQbIXuKl, kOptional | kNillable),
    Fld("Status", FieldKind::Boolean, kOptional),
};
constinit const MessageType RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU{
    "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2",
    "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU", DataContract("RUD.WebService"),
    kRetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsUFields,
    "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU"};

constexpr Field kRetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsUFields[] = {
    Fld("CodigoMensagem", FieldKind::Int, kOptional),
    Fld("DataRetorno", FieldKind::String, kOptional | kNillable),
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("Objeto", PaginacaoOfProtocolosoGuvdyq5, kOptional | kNillable),
    Fld("Status", FieldKind::Boolean, kOptional),
};
// Here the page name ends in 5 and the envelope tail begins with 5, which gives q551p1vPsU. Both
// digits are needed: the split is oGuvdyq5 and then 51p1vPsU.
constinit const MessageType RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU{
    "RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2",
    "RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU", DataContract("RUD.WebService"),
    kRetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsUFields,
    "RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU"};

// Retorno occurs twice in this name with different roles: the leading one marks the envelope, the
// later one is part of the item type RetornoAlteracaoPedido.
constexpr Field kRetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsUFields[] = {
    Fld("CodigoMensagem", FieldKind::Int, kOptional),
    Fld("DataRetorno", FieldKind::String, kOptional | kNillable),
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("Objeto", PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H, kOptional | kNillable),
    Fld("Status", FieldKind::Boolean, kOptional),
};
constinit const MessageType RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU{
    "RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2",
    "RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU", DataContract("RUD.WebService"),
    kRetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsUFields,
    "RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU"};

// Mensagem and DataRetorno are nillable, while CodigoMensagem and Status are not. This holds in
// all the envelopes: text can be nil, and the integer and boolean fields can only be left out.
constexpr Field kRetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsUFields[] = {
    Fld("CodigoMensagem", FieldKind::Int, kOptional),
    Fld("DataRetorno", FieldKind::String, kOptional | kNillable),
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("Objeto", PaginacaoOfTipoCargaEmbarcadorYCIsJlsP, kOptional | kNillable),
    Fld("Status", FieldKind::Boolean, kOptional),
};
constinit const MessageType RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU{
    "RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2",
    "RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU", DataContract("RUD.WebService"),
    kRetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsUFields,
    "RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU"};

constexpr Field kRetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsUFields[] = {
    Fld("CodigoMensagem", FieldKind::Int, kOptional),
    Fld("DataRetorno", FieldKind::String, kOptional | kNillable),
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("Objeto", PaginacaoOfTipoOperacaoYCIsJlsP, kOptional | kNillable),
    Fld("Status", FieldKind::Boolean, kOptional),
};
constinit const MessageType RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU{
    "RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2",
    "RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU", DataContract("RUD.WebService"),
    kRetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsUFields,
    "RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU"};

// The paged replies follow the same order as the page definitions above, so a new page and its
// envelope can be placed at matching positions. Nothing depends on that order for correctness once
// the page is declared.
constexpr Field kRetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsUFields[] = {
    Fld("CodigoMensagem", FieldKind::Int, kOptional),
    Fld("DataRetorno", FieldKind::String, kOptional | kNillable),
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("Objeto", PaginacaoOfTitulopIzbOyUQ, kOptional | kNillable),
    Fld("Status", FieldKind::Boolean, kOptional),
};
constinit const MessageType RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU{
    "RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2", "RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU",
    DataContract("RUD.WebService"), kRetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsUFields,
    "RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU"};

constexpr Field kRetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsUFields[] = {
    Fld("CodigoMensagem", FieldKind::Int, kOptional),
    Fld("DataRetorno", FieldKind::String, kOptional | kNillable),
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("Objeto", PaginacaoOfValePedagioVQbIXuKl, kOptional | kNillable),
    Fld("Status", FieldKind::Boolean, kOptional),
};
constinit const MessageType RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU{
    "RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2",
    "RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU", DataContract("RUD.WebService"),
    kRetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsUFields,
    "RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU"};

// The page name PaginacaoOfint has no tail of its own, so the envelope tail follows int directly,
// giving int51p1vPsU. The digits belong to the tail and don't describe an integer size.
constexpr Field kRetornoOfPaginacaoOfint51p1vPsUFields[] = {
    Fld("CodigoMensagem", FieldKind::Int, kOptional),
    Fld("DataRetorno", FieldKind::String, kOptional | kNillable),
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("Objeto", PaginacaoOfint, kOptional | kNillable),
    Fld("Status", FieldKind::Boolean, kOptional),
};
constinit const MessageType RetornoOfPaginacaoOfint51p1vPsU{
    "RetornoOfPaginacaoOfint51p1vPsU2", "RetornoOfPaginacaoOfint51p1vPsU",
    DataContract("RUD.WebService"), kRetornoOfPaginacaoOfint51p1vPsUFields,
    "RetornoOfPaginacaoOfint51p1vPsU"};

// ProtocoloMDFeManual shares the UBGeyIFJ tail with MDFe but is a different payload. It has no
// connection in this unit to the Protocolos types, whose names only look alike.
constexpr Field kRetornoOfProtocoloMDFeManualUBGeyIFJFields[] = {
    Fld("CodigoMensagem", FieldKind::Int, kOptional),
    Fld("DataRetorno", FieldKind::String, kOptional | kNillable),
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("Objeto", ProtocoloMDFeManual, kOptional | kNillable),
    Fld("Status", FieldKind::Boolean, kOptional),
};
constinit const MessageType RetornoOfProtocoloMDFeManualUBGeyIFJ{
    "RetornoOfProtocoloMDFeManualUBGeyIFJ2", "RetornoOfProtocoloMDFeManualUBGeyIFJ",
    DataContract("RUD.WebService"), kRetornoOfProtocoloMDFeManualUBGeyIFJFields,
    "RetornoOfProtocoloMDFeManualUBGeyIFJ"};

// This is the single-object form, WebService_Carga_Protocolos. The plural is part of the type's
// name, and the true list forms are the array and paged envelopes with the same VQbIXuKl tail.
constexpr Field kRetornoOfProtocolosVQbIXuKlFields[] = {
    Fld("CodigoMensagem", FieldKind::Int, kOptional),
    Fld("DataRetorno", FieldKind::String, kOptional | kNillable),
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("Objeto", WebService_Carga_Protocolos, kOptional | kNillable),
    Fld("Status", FieldKind::Boolean, kOptional),
};
constinit const MessageType RetornoOfProtocolosVQbIXuKl{
    "RetornoOfProtocolosVQbIXuKl2", "RetornoOfProtocolosVQbIXuKl", DataContract("RUD.WebService"),
    kRetornoOfProtocolosVQbIXuKlFields, "RetornoOfProtocolosVQbIXuKl"};

// Objeto is optional but not nillable here, although it refers to a named type. The other named
// payloads except StatusMDFe carry both flags. Copying the line from a neighbouring envelope would
// add kNillable and so allow a nil value that this contract doesn't.
constexpr Field kRetornoOfRetornoSolicitacaoCancelamentoTRAZTvlXFields[] = {
    Fld("CodigoMensagem", FieldKind::Int, kOptional),
    Fld("DataRetorno", FieldKind::String, kOptional | kNillable),
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("Objeto", RetornoSolicitacaoCancelamento, kOptional),
    Fld("Status", FieldKind::Boolean, kOptional),
};
constinit const MessageType RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX{
    "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2",
    "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX", DataContract("RUD.WebService"),
    kRetornoOfRetornoSolicitacaoCancelamentoTRAZTvlXFields,
    "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX"};

// StatusMDFe follows the same rule as the previous payload: it can be left out but has no nil
// form. That matches the Int and Boolean fields in this unit. The payload's name also resembles
// the envelope's own Status field, which is a separate Boolean.
constexpr Field kRetornoOfStatusMDFeCgwIm_SdBFields[] = {
    Fld("CodigoMensagem", FieldKind::Int, kOptional),
    Fld("DataRetorno", FieldKind::String, kOptional | kNillable),
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("Objeto", StatusMDFe, kOptional),
    Fld("Status", FieldKind::Boolean, kOptional),
};
constinit const MessageType RetornoOfStatusMDFeCgwIm_SdB{
    "RetornoOfStatusMDFeCgwIm_SdB2", "RetornoOfStatusMDFeCgwIm_SdB", DataContract("RUD.WebService"),
    kRetornoOfStatusMDFeCgwIm_SdBFields, "RetornoOfStatusMDFeCgwIm_SdB"};

// Objeto and Status are both Boolean here and easy to confuse. Objeto is the returned value and
// Status belongs to the envelope, so a reply may hold false in one and true in the other; reading
// the wrong one raises no type error.
constexpr Field kRetornoOfbooleanFields[] = {
    Fld("CodigoMensagem", FieldKind::Int, kOptional),
    Fld("DataRetorno", FieldKind::String, kOptional | kNillable),
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("Objeto", FieldKind::Boolean, kOptional),
    Fld("Status", FieldKind::Boolean, kOptional),
};
constinit const MessageType RetornoOfboolean{"RetornoOfboolean2", "RetornoOfboolean",
                                             DataContract("RUD.WebService"),
                                             kRetornoOfbooleanFields, "RetornoOfboolean"};

// CodigoMensagem and Objeto are both Int, so the element name is all that tells the returned
// number from the message code. Since Objeto may be left out, a missing value has to be told apart
// from a real 0.
constexpr Field kRetornoOfintFields[] = {
    Fld("CodigoMensagem", FieldKind::Int, kOptional),
    Fld("DataRetorno", FieldKind::String, kOptional | kNillable),
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("Objeto", FieldKind::Int, kOptional),
    Fld("Status", FieldKind::Boolean, kOptional),
};
constinit const MessageType RetornoOfint{"RetornoOfint2", "RetornoOfint",
                                         DataContract("RUD.WebService"), kRetornoOfintFields,
                                         "RetornoOfint"};

// Unlike the Boolean and Int payloads, a String payload is nillable, so Objeto can be absent, nil
// or an empty string. It uses the same kind and flags as Mensagem, and the two must not be swapped
// when a reply is read.
constexpr Field kRetornoOfstringFields[] = {
    Fld("CodigoMensagem", FieldKind::Int, kOptional),
    Fld("DataRetorno", FieldKind::String, kOptional | kNillable),
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("Objeto", FieldKind::String, kOptional | kNillable),
    Fld("Status", FieldKind::Boolean, kOptional),
};
// The built-in payload types give the short names RetornoOfboolean, RetornoOfint and
// RetornoOfstring, with no tail. The usual 2 still goes on the first string, here
// RetornoOfstring2.
constinit const MessageType RetornoOfstring{"RetornoOfstring2", "RetornoOfstring",
                                            DataContract("RUD.WebService"), kRetornoOfstringFields,
                                            "RetornoOfstring"};

}  // namespace zumar::freight
