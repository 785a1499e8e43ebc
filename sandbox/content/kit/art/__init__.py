"""The pack's pictures, drawn with cairo. Each function here gives an `Art`, which is drawn only when needed."""
