/*
 * Packs a tables folder into a resources folder, exiting with 2 for wrong usage and 1 for a
 * reported failure.
 */
#include "pack/TablePacker.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: velmora-pack TABLES_DIR RESOURCES_DIR\n";
        return 2;
    }
    try {
        velmora::TablePacker::Pack(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "velmora-pack: " << error.what() << '\n';
        return 1;
    }
}
