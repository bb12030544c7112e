-- @params:
-- Suppliers with products in the catalogue.
SELECT t.MARKA FROM TB_TEDARIKCI t
WHERE EXISTS (SELECT 1 FROM TB_STOKSABIT s WHERE s.MARKA = t.MARKA)
ORDER BY t.MARKA;
