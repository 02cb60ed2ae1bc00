#pragma once
// Small test-only contract tables: a person with every field kind, an
// address nested in it, a list of addresses, an enumeration and a few lists,
// plus a unit that registers them behind a one-operation interface.

#include "platform/soap/ContractInfo.h"
#include "platform/soap/TypeInfo.h"

namespace zumar::soap::test {

extern const EnumType Estado;
extern const MessageType Endereco;
extern const MessageType Pessoa;
extern const MessageType Outro;
extern const ListType ArrayOfEndereco;
extern const ListType ArrayOfstring;
extern const ListType ArrayOfint;
extern const ListType ArrayOfEstado;
extern const ListType ArrayOfanyType;
extern const MessageType Pacote;       // unqualified and repeated fields
extern const MessageType Obrigatorio;  // required fields only
extern const MessageType No;           // holds its own type
extern const ListType ArrayOfNo;
extern const Interface IPessoas;
extern const ContractUnit UnitPessoas;

}  // namespace zumar::soap::test
