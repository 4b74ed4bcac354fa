int main() { return 0; }  // TODO(unbuilt): the window and the loop
