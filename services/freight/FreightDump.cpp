// Prints the catalogue of the freight-management data contracts.

#include <iostream>

#include "services/freight/Catalogue.h"

int main() {
  std::cout << zumar::freight::DumpCatalogue();
  return 0;
}
