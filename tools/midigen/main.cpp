// Placeholder until the tune generator lands: writes no tune.
int main() { return 0; }
