// Linked with one game folder's whole archive and only the folders it declares: it builds only
// while the folder calls nothing outside them.
int main() { return 0; }
