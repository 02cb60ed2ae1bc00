#pragma once
// Orders of the demo database's client 201 (company 1, load 1971, like the
// demo's order 971) whose invoices make a print go wrong when a report query
// does not look at the invoice's state:
//
//   973: two products (5 and 6 volumes, 500 and 600 kg, lots 9731 and 9732
//        of SIF 1234), not invoiced yet;
//   974: the same, invoice 10974 cancelled ('C');
//   975: three products (10, 20 and 30 volumes; 100,5, 200,5 and 300,5 kg;
//        lots 9751 to 9753 of SIF 1234) on invoice 20975, cancelled, then
//        reissued as invoice 20976 (9751, 'I') with the same three lines.
//
// Each helper adds its orders to a database made by the demo script (SQLite
// SQL through the fixture); errors are the fixture's.

namespace zumar::erp {
class Fixture;
}

namespace zumar::erp::testing {

void AcrescentaPedidosSemNotaValida(Fixture& fixture);  // 973 and 974
void AcrescentaPedidoNotaReemitida(Fixture& fixture);   // 975

}  // namespace zumar::erp::testing
