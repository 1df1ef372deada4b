#include "app/run.hpp"

// The host interprets no arguments: everything it needs is compiled in.
int main() { return astrolume::run(); }
