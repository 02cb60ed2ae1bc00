#include "platform/soap/tests/TestTypes.h"

namespace zumar::soap::test {

namespace {
constexpr std::string_view kEstadoValues[] = {"Ativo", "Inativo", "Poupança"};

constexpr Field kEnderecoFields[] = {
    Fld("Cidade", FieldKind::String, kOptional | kNillable),
    Fld("Numero", FieldKind::Int, kOptional),
};

constexpr Field kPessoaFields[] = {
    Fld("Apelidos", ArrayOfstring, kOptional | kNillable, "string"),
    Fld("Ativo", FieldKind::Boolean, kOptional),
    Fld("Codigo", FieldKind::Int, kOptional),
    Fld("CodigoLongo", FieldKind::Long, kOptional),
    Fld("Curto", FieldKind::Short, kOptional),
    Fld("Byte", FieldKind::UnsignedByte, kOptional),
    Fld("Enderecos", ArrayOfEndereco, kOptional | kNillable, "Endereco"),
    Fld("Estado", Estado, kOptional),
    Fld("Estados", ArrayOfEstado, kOptional | kNillable, "Estado"),
    Fld("Extra", FieldKind::Variant, kOptional | kNillable),
    Fld("Extras", ArrayOfanyType, kOptional | kNillable, "anyType"),
    Fld("Nascimento", FieldKind::DateTime, kOptional | kNillable),
    Fld("Nome", FieldKind::String, kOptional | kNillable),
    Fld("Numeros", ArrayOfint, kOptional | kNillable, "int"),
    Fld("Peso", FieldKind::Double, kOptional),
    Fld("Principal", Endereco, kOptional | kNillable),
    Fld("Salario", FieldKind::Decimal, kOptional | kNillable),
    Fld("Secundario", Endereco, kOptional),
};

constexpr Field kOutroFields[] = {
    Fld("Nome", FieldKind::String, kOptional),
};

constexpr Field kPacoteFields[] = {
    Fld("context", FieldKind::String, kOptional | kUnqualified),
    Fld("fields", ArrayOfEndereco, kOptional | kRepeated | kNillable | kUnqualified, "fields"),
};

constexpr Field kObrigatorioFields[] = {
    Fld("Codigo", FieldKind::Int, kRequired),
    Fld("Nome", FieldKind::String, kRequired),
    Fld("Quando", FieldKind::DateTime, kNillable),
    Fld("Valor", FieldKind::Decimal, kRequired),
};

constexpr Field kNoFields[] = {
    Fld("Filho", No, kOptional | kNillable),
    Fld("Filhos", ArrayOfNo, kOptional | kNillable, "No"),
};

constexpr Param kBuscarParams[] = {
    {"nome", Ref(FieldKind::String), ParamMode::In, true, {{}, {}, {}, kNillable}},
    {"limite", Ref(FieldKind::Int), ParamMode::In, false, {}},
    {"pessoa", Ref(Pessoa), ParamMode::In, true, {{}, DataContract("Teste"), {}, kNillable}},
    {"numeros", Ref(ArrayOfint), ParamMode::In, true, {{}, kArraysNamespace, "int", kNillable}},
};

constexpr Method kPessoasMethods[] = {
    {"Buscar",
     kBuscarParams,
     true,
     Ref(Pessoa),
     true,
     {},
     "BuscarResult",
     kOptional | kNillable,
     true,
     "BuscarResult",
     {{}, DataContract("RUD.WebService"), {}, kNillable}},
};

constexpr const Interface* kInterfaces[] = {&IPessoas};

constexpr UnitType kTypes[] = {
    Reg(ArrayOfEndereco), Reg(ArrayOfstring),  Reg(ArrayOfint),  Reg(Estado),
    Reg(ArrayOfEstado),   Reg(ArrayOfanyType), Reg(Endereco),    Reg(Pessoa),
    Reg(Outro),           Reg(Pacote),         Reg(Obrigatorio),
};
}  // namespace

constinit const EnumType Estado{"Estado", "Estado", DataContract("Teste"), kEstadoValues};
constinit const MessageType Endereco{"Endereco2", "Endereco", DataContract("Teste"),
                                     kEnderecoFields, "Endereco"};
constinit const MessageType Pessoa{"Pessoa2", "Pessoa", DataContract("Teste"), kPessoaFields,
                                   "Pessoa"};
// Same XML name as Pessoa in another namespace.
constinit const MessageType Outro{"Outro.Pessoa", "Pessoa", DataContract("Outro"), kOutroFields,
                                  "Outro.Pessoa2"};
constinit const MessageType Pacote{"Pacote", "Pacote", kFreightPaymentNamespace, kPacoteFields};
constinit const MessageType Obrigatorio{"Obrigatorio", "Obrigatorio", DataContract("Teste"),
                                        kObrigatorioFields};
constinit const MessageType No{"No", "No", DataContract("Teste"), kNoFields};
constinit const ListType ArrayOfNo = ListOf("ArrayOfNo", "ArrayOfNo", DataContract("Teste"), No);
constinit const ListType ArrayOfEndereco =
    ListOf("ArrayOfEndereco", "ArrayOfEndereco", DataContract("Teste"), Endereco);
constinit const ListType ArrayOfstring =
    ListOf("ArrayOfstring", "ArrayOfstring", kArraysNamespace, FieldKind::String);
constinit const ListType ArrayOfint =
    ListOf("ArrayOfint", "ArrayOfint", kArraysNamespace, FieldKind::Int);
constinit const ListType ArrayOfEstado =
    ListOf("ArrayOfEstado", "ArrayOfEstado", DataContract("Teste"), Estado);
constinit const ListType ArrayOfanyType =
    ListOf("ArrayOfanyType", "ArrayOfanyType", kArraysNamespace, FieldKind::Variant);

constinit const Interface IPessoas{"IPessoas",
                                   "{00000000-0000-0000-0000-000000000001}",
                                   kServiceNamespace,
                                   "utf-8",
                                   true,
                                   kServiceNamespace,
                                   "IPessoas/%operationName%",
                                   kDocumentStyle,
                                   kPessoasMethods};

constinit const ContractUnit UnitPessoas{"WSPessoas", kInterfaces, kTypes};

}  // namespace zumar::soap::test
