#include <cstdio>
int main() { std::puts("zyn-tb"); return 0; }
