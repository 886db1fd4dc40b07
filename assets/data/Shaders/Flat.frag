// Vertex colours alone: about half the cost of a textured layer.
void main() {
    result = vColor;
}
